/*
 * Moves the component's object by a fraction of the remaining distance in each physics step.
 * OnStart or _StartFollow supplies the target and sets the running flag; OnPhysicsStep then works
 * out the goal, passes it through CheckLimits and writes the new position. The goal lives in a
 * field, so when the target is gone the camera goes on easing toward the last one.
 */
#include "game/presentation/camera_follow_smooth.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace Storybook {

void _CameraFollowSmooth::OnStart() {
  MyTransform = &object();
  // ObjectToFollow replaces whatever _Target held; without StartOnInit, _Target is kept but
  // nothing moves until _StartFollow is called.
  if (StartOnInit) {
    _Target = ObjectToFollow;
    _Following = true;
  }
}

void _CameraFollowSmooth::_StartFollow(engine::SceneObject* target) {
  _Target = target;
  _Following = true;
}

void _CameraFollowSmooth::_StopFollow() {
  _Following = false;
}

void _CameraFollowSmooth::OnPhysicsStep() {
  if (!_Following) return;
  engine::SceneObject* self = MyTransform.Get();
  const engine::SceneObject* target = _Target.Get();
  if (!self) return;
  const engine::Vec3 own = self->transform().position();
  if (target) {
    const engine::Vec3 at = target->transform().position();
    // Following both axes keeps the camera's depth: a 2D camera sits in
    // front of the picture plane whatever the target's z.
    desiredPosition = FollowY ? engine::Vec3{at.x + Offset.x, at.y + Offset.y, own.z}
                              : engine::Vec3{at.x + Offset.x, own.y + Offset.y, own.z + Offset.z};
  }
  // The goal is clamped, not the final position, so a camera that starts outside the rectangle
  // glides in without a jump.
  desiredPosition = CheckLimits(desiredPosition);
  smoothedPosition = CheckLimits(smoothedPosition);
  const float step = engine::Runtime::Current().time().fixedDeltaTime();
  // The upper bound of 1 keeps a long step from overshooting the goal. With SmoothSpeed 1.5 and a
  // step of 0.02 seconds, t is 0.03, so a goal 10 units away gives a move of 0.3.
  const float t = std::clamp(SmoothSpeed * step, 0.0f, 1.0f);
  smoothedPosition = own + (desiredPosition - own) * t;
  self->transform().SetPosition(smoothedPosition);
}

engine::Vec3 _CameraFollowSmooth::CheckLimits(engine::Vec3 PosToCheck) {
  const engine::SceneObject* low = Limite_InfEsq.Get();
  const engine::SceneObject* high = Limite_SupDir.Get();
  if (!low || !high) return PosToCheck;
  const engine::Vec3 inf = low->transform().position();
  const engine::Vec3 sup = high->transform().position();
  // With corners at x -5 and 5, an x of 8 becomes 5, while z passes through unchanged.
  PosX = PosToCheck.x;
  PosY = PosToCheck.y;
  if (PosToCheck.y > sup.y) PosY = sup.y;
  if (PosToCheck.y < inf.y) PosY = inf.y;
  if (PosToCheck.x > sup.x) PosX = sup.x;
  if (PosToCheck.x < inf.x) PosX = inf.x;
  return {PosX, PosY, PosToCheck.z};
}

void _CameraFollowSmooth::Describe(engine::ComponentType<_CameraFollowSmooth>& type) {
  type.Name("_CameraFollowSmooth")
      .Field("_Target", &_CameraFollowSmooth::_Target)
      .Field("SmoothSpeed", &_CameraFollowSmooth::SmoothSpeed)
      .Field("Offset", &_CameraFollowSmooth::Offset)
      .Field("FollowY", &_CameraFollowSmooth::FollowY)
      .Field("Limite_InfEsq", &_CameraFollowSmooth::Limite_InfEsq)
      .Field("Limite_SupDir", &_CameraFollowSmooth::Limite_SupDir)
      .Field("StartOnInit", &_CameraFollowSmooth::StartOnInit)
      .Field("ObjectToFollow", &_CameraFollowSmooth::ObjectToFollow)
      .Operation("_StartFollow", &_CameraFollowSmooth::_StartFollow)
      .Operation("_StopFollow", &_CameraFollowSmooth::_StopFollow);
}

}  // namespace Storybook
