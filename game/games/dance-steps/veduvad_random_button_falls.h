#pragma once
// The dance game's item spawner: each call drops one step item down a lane
// drawn at random, one second later; the item falls for 2.5 s (gentle play
// may slow it) to the bottom and is destroyed there (or earlier, when a
// press takes it).
#include <vector>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace Storybook {

class Veduvad_RandomButtonFalls : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Veduvad_RandomButtonFalls>& type);

  // Seconds an item falls, and the world y it falls to.
  static constexpr float kFallSeconds = 2.5f;
  static constexpr float kFallToY = -100;

  // Per lane: [0] the item template, [1] the parent of new items, [2] the
  // object whose x is the lane's x at the bottom.
  using Lane = std::vector<engine::Ref<engine::SceneObject>>;
  Lane PontoA, PontoB, PontoC, PontoD;
  // Seconds an item takes to fall to the bottom.
  float TempoDeQueda = kFallSeconds;

  void OnStart() override;
  void _CreateRandomObjet();

 private:
  void WaitToMove(const Lane& lane);
  void InstanceRandomOBj(const Lane& lane);
};

}  // namespace Storybook
