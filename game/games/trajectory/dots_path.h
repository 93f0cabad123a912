#pragma once
// The dotted path of a basketball throw: the component's direct children are
// the dots, and dot i shows where a ball given the aimed force for one
// physics step is 0.1 * i seconds after the throw. The path is flown the way
// the physics flies the ball: step by step with the fixed step, the world's
// gravity times the body's gravity scale, its mass and its linear damping.
// The throw's torque only spins the ball, so it leaves the path as it is;
// collisions are the one thing the dots cannot show.
#include <vector>
#include "engine/content/type_description.h"

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace engine {
class Rigidbody2D;
}

namespace Storybook {

// The free flight of a body given `force` for one physics step from `start`:
// its centre after each fixed step (entry 0 after the first), `steps` of them.
// Empty for a body without mass.
[[nodiscard]] std::vector<engine::Vec2> ThrowFlight(engine::Vec2 force,
                                                    const engine::Rigidbody2D& body,
                                                    engine::Vec2 start, int steps);

class _DotsPath : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<_DotsPath>& type);

  // The dots, in child order, collected when the component starts.
  std::vector<engine::Ref<engine::SceneObject>> Caminho;

  void OnStart() override;

  // Switches every dot on or off.
  void _AtivarCaminho(bool Ativar);
  // Places every dot for the force Forca applied for one physics step to the
  // body RbHere (its mass, gravity scale and damping), starting at the world
  // point PosInit.
  void _CalculoCaminho(engine::Vec2 Forca, const engine::Rigidbody2D& RbHere, engine::Vec2 PosInit);
};

}  // namespace Storybook
