#pragma once
// The scene's camera follower: every physics step it eases its object toward
// the target (plus an offset), clamped to the rectangle between two corner
// objects. With FollowY clear it follows the target's x only and keeps its
// own height and depth; with FollowY set it follows x and y and keeps its
// depth.
#include "engine/content/type_description.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/singletons.h"
#include "game/presentation/register_presentation_types.h"

namespace Storybook {

class _CameraFollowSmooth : public _ResetedInstance<_CameraFollowSmooth> {
 public:
  static void Describe(engine::ComponentType<_CameraFollowSmooth>& type);

  // What to follow.
  engine::Ref<engine::SceneObject> _Target;

  void _StartFollow(engine::SceneObject* target);
  // Stops moving the camera, leaving it where it is.
  void _StopFollow();
  [[nodiscard]] bool following() const { return _Following; }

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  // p clamped to the rectangle of the two limits (read now); p itself when
  // either limit is unset.
  engine::Vec3 CheckLimits(engine::Vec3 PosToCheck);

  float SmoothSpeed = 1.5f;
  engine::Vec3 Offset;
  bool FollowY = true;
  engine::Ref<engine::SceneObject> Limite_InfEsq;
  engine::Ref<engine::SceneObject> Limite_SupDir;
  bool StartOnInit = false;
  engine::Ref<engine::SceneObject> ObjectToFollow;
  engine::Ref<engine::SceneObject> MyTransform;
  bool _Following = false;
  engine::Vec3 desiredPosition;
  engine::Vec3 smoothedPosition;
  float PosX = 0;
  float PosY = 0;
};

}  // namespace Storybook
