#pragma once
// Keeps the jaguar running: every frame its body moves right at VelocityX,
// keeping whatever vertical speed it has.
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody2D;
}

namespace Storybook {

class Runner_RunFront : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Runner_RunFront>& type);

  engine::Ref<engine::Rigidbody2D> Player_Rb;
  // World units a second.
  float VelocityX = 0;

  void OnFrame() override;
};

}  // namespace Storybook
