#pragma once
// The dotted path of a basketball throw: the component's direct children are
// the dots, and dot i shows where a ball given the aimed force for one
// physics step would be 0.1 * i seconds after the throw, under the world's
// gravity (the body's own gravity scale, drag and collisions do not enter).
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

class _DotsPath : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<_DotsPath>& type);

  // The dots, in child order, collected when the component starts.
  std::vector<engine::Ref<engine::SceneObject>> Caminho;

  void OnStart() override;

  // Switches every dot on or off.
  void _AtivarCaminho(bool Ativar);
  // Places every dot for the force Forca applied for one physics step to a
  // body of RbHere's mass, starting at the world point PosInit.
  void _CalculoCaminho(engine::Vec2 Forca, const engine::Rigidbody2D& RbHere, engine::Vec2 PosInit);

 private:
  // Where a body thrown from PosInit with VelInit is after Tempo seconds.
  [[nodiscard]] static engine::Vec2 CalcularCaminhoPonto(engine::Vec2 PosInit, engine::Vec2 VelInit,
                                                         float Tempo);
};

}  // namespace Storybook
