/*
 * Turns the height difference between the pointer and the start of its press into a jump or a
 * crouch. CanDoAction is the lock both actions share: each clears it, and a crouch's delayed
 * callback sets it again. A jump does not set it back here, so that is left to code outside this
 * class.
 */
#include "game/games/runner/runner_touch_controller.h"

#include "engine/anim/state_animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/input.h"
#include "game/core/func.h"
#include "game/games/runner/ground_detection.h"
#include "game/games/runner/runner_sound.h"

namespace Storybook {

void Runner_TouchController::OnFrame() {
  if (engine::Input::GetPointerDown()) {
    const engine::Vec2 at = engine::Input::pointerPosition();
    MousePositionOri = {at.x, at.y, 0};
  }
  if (engine::Input::GetPointerUp()) DetectTouch = false;
  if (engine::Input::GetPointer()) {
    DetectTouch = true;
  } else if (!DetectTouch) {
    return;
  }
  if (!CanDoAction) return;
  const float dy = engine::Input::pointerPosition().y - MousePositionOri.y;
  const _GroundDetection* ground = Ground.Get();
  // Without a ground reference the jaguar counts as airborne and no swipe acts.
  const bool onGround = ground && ground->OnGround;
  if (dy > kRunnerSwipe && onGround) UpTouch();
  if (dy < -kRunnerSwipe && onGround) DownTouch();
}

void Runner_TouchController::UpTouch() {
  CanDoAction = false;
  PlayRunnerSound(SomPulo);
  engine::Rigidbody2D* body = MyRB.Get();
  if (!body) return;
  // Clearing the old speed gives each jump the same launch, whatever the body was doing. The
  // sideways speed goes too, but Runner_RunFront sets it again every frame.
  body->SetVelocity({0, 0});
  body->AddForce({0, kRunnerJumpForce}, engine::ForceMode2D::Force);
}

void Runner_TouchController::DownTouch() {
  // The callback doubles the box's current height, so a second crouch must not start before the
  // first has ended.
  if (!CanDoAction) return;
  CanDoAction = false;
  Play("Onca_Abaixando");
  if (engine::BoxCollider2D* box = MyBox2D.Get()) {
    // The bottom edge stays put for a box centred on offset 0: height 2 spans -1 to 1, then height
    // 1 at offset -0.5 spans -1 to 0.
    box->size.y /= 2;
    box->offset = {0, -box->size.y / 2};
  }
  // The component may be gone when the wait ends; the Ref then gives null, where a captured this
  // would dangle.
  const engine::Ref<Runner_TouchController> self(this);
  engine::Component* host = object().components().front().get();
  _Func::_WaitNDo(host, TempoAbaixado, [self] {
    Runner_TouchController* me = self.Get();
    if (!me) return;
    me->CanDoAction = true;
    me->Play("Onca_Correndo");
    if (engine::BoxCollider2D* box = me->MyBox2D.Get()) {
      box->size.y *= 2;
      box->offset = {0, 0};
    }
  });
}

void Runner_TouchController::Play(const char* state) {
  if (engine::StateAnimator* anim = Anim.Get()) anim->Play(state);
}

void Runner_TouchController::Describe(engine::ComponentType<Runner_TouchController>& type) {
  type.Name("Runner_TouchController")
      .Field("MyRB", &Runner_TouchController::MyRB)
      .Field("MyBox2D", &Runner_TouchController::MyBox2D)
      .Field("CanDoAction", &Runner_TouchController::CanDoAction)
      .Field("Ground", &Runner_TouchController::Ground)
      .Field("Anim", &Runner_TouchController::Anim)
      .Field("SomPulo", &Runner_TouchController::SomPulo)
      .Operation("UpTouch", &Runner_TouchController::UpTouch)
      .Operation("DownTouch", &Runner_TouchController::DownTouch);
}

}  // namespace Storybook
