#pragma once
// Tells whether the jaguar stands on the ground: only bodies named exactly
// "Ground" count. Landing plays the landing state and lets the next action
// start; leaving the ground plays the state in the air.
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"

namespace engine {
class StateAnimator;
}

namespace Storybook {

class Runner_TouchController;

class _GroundDetection : public engine::Component, public engine::ContactListener2D {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<_GroundDetection>& type);

  engine::Ref<engine::StateAnimator> Anim;
  bool OnGround = false;
  engine::Ref<Runner_TouchController> TouchController;

  void OnCollisionBegin(const engine::Collision2D& collision) override;
  void OnCollisionStay(const engine::Collision2D& collision) override;
  void OnCollisionEnd(const engine::Collision2D& collision) override;
  // The landing, once played, gives way to running.
  void OnFrame() override;

 private:
  void Play(const char* state);
};

}  // namespace Storybook
