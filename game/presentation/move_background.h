#pragma once
// Drives its object around four points for ever (a drifting background):
// to point 1 in 3 s, 2 in 6 s, 3 in 3 s and back to 0 in 6 s.
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/presentation/register_presentation_types.h"

namespace Storybook {

class _MoveBackground : public engine::Component {
 public:
  static void Describe(engine::ComponentType<_MoveBackground>& type);

  void OnStart() override;
  void OnDestroyed() override;

 private:
  // At least four; the object should stand on the first when it starts.
  std::vector<engine::Ref<engine::SceneObject>> TargetsPoints;
  engine::TweenHandle MySequence;
};

// Bobs a tutorial hand up and down for ever: its world y goes to TargetY in
// 0.75 s, then starts again from where it began.
class DoMoveTutorial : public engine::Component {
 public:
  static void Describe(engine::ComponentType<DoMoveTutorial>& type);

  void OnStart() override;

 private:
  engine::Ref<engine::SceneObject> Hand;
  float TargetY = 0;
};

}  // namespace Storybook
