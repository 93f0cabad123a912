/*
 * Follows the jaguar's contacts with the ground and drives its animation from them. The collision
 * callbacks keep OnGround and start the landing and air states, while OnFrame watches for the
 * landing to finish and moves on to running. A landing also gives the touch controller permission
 * to act again.
 */
#include "game/games/runner/ground_detection.h"

#include "engine/anim/state_animator.h"
#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "game/games/runner/runner_touch_controller.h"

namespace Storybook {
namespace {

bool IsGround(const engine::Collision2D& collision) {
  return collision.otherObject().name() == "Ground";
}

}  // namespace

// CanDoAction is set here and not in OnCollisionStay, so permission returns once per landing
// rather than on every step spent on the ground.
void _GroundDetection::OnCollisionBegin(const engine::Collision2D& collision) {
  if (!IsGround(collision)) return;
  OnGround = true;
  Play("Onca_CaindoDoPulo");
  if (Runner_TouchController* touch = TouchController.Get()) touch->CanDoAction = true;
}

void _GroundDetection::OnCollisionStay(const engine::Collision2D& collision) {
  // Needed where two ground bodies meet: leaving the first sets OnGround to false although the
  // jaguar already stands on the second, and the continuing contact with the second sets it back
  // to true.
  if (IsGround(collision)) OnGround = true;
}

void _GroundDetection::OnCollisionEnd(const engine::Collision2D& collision) {
  if (!IsGround(collision)) return;
  OnGround = false;
  Play("Onca_Pulando");
}

void _GroundDetection::OnFrame() {
  engine::StateAnimator* anim = Anim.Get();
  // The state is still the landing but no longer playing, which means its clip has ended. If a
  // jump has already changed the state, the first test fails and the jump is not overwritten.
  if (anim && anim->currentState() == "Onca_CaindoDoPulo" && !anim->IsPlaying("Onca_CaindoDoPulo"))
    anim->Play("Onca_Correndo");
}

void _GroundDetection::Play(const char* state) {
  if (engine::StateAnimator* anim = Anim.Get()) anim->Play(state);
}

void _GroundDetection::Describe(engine::ComponentType<_GroundDetection>& type) {
  type.Name("_GroundDetection")
      .Field("Anim", &_GroundDetection::Anim)
      .Field("OnGround", &_GroundDetection::OnGround)
      .Field("TouchController", &_GroundDetection::TouchController);
}

}  // namespace Storybook
