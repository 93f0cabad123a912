#pragma once
// Places its object a little differently each run: on creation it moves the
// object by a random amount within ±range and turns it by a random angle
// within ±spin degrees, drawn from the runtime's one random source (so a seed
// repeats the placement). Put it first on the object, before a body picks up
// where the object stands.
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RandomOffset : public Component {
 public:
  /// Largest move along x and y, in the parent's units.
  Vec2 range;
  /// Largest turn, in degrees either way.
  float spin = 0;

  static void Describe(ComponentType<RandomOffset>& type);
  void OnCreate() override;
};

}  // namespace engine
