/*
 * Overwrites the body's horizontal velocity on every frame and passes its vertical velocity
 * through, so a jump or fall carries on; without a body the frame does nothing.
 */
#include "game/games/runner/runner_run_front.h"

#include "engine/content/registry.h"
#include "engine/physics/rigidbody2d.h"

namespace Storybook {

void Runner_RunFront::OnFrame() {
  engine::Rigidbody2D* body = Player_Rb.Get();
  if (!body) return;
  body->SetVelocity({VelocityX, body->velocity().y});
}

void Runner_RunFront::Describe(engine::ComponentType<Runner_RunFront>& type) {
  type.Name("Runner_RunFront")
      .Field("Player_Rb", &Runner_RunFront::Player_Rb)
      .Field("VelocityX", &Runner_RunFront::VelocityX);
}

}  // namespace Storybook
