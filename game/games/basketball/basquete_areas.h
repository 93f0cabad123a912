#pragma once
// The two trigger areas of the court: the hoop, which counts a basket each
// time the ball leaves it, and the limits around the play area, which remove
// the ball once it has left them.
#include <string>
#include "engine/content/type_description.h"

#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"

namespace engine {
class SceneObject;
}

namespace Storybook {

// The name every thrown ball carries once "(Clone)" is taken out.
inline const std::string kBasqueteBallName = "Bola";

// A live ball: named "Bola" without "(Clone)" and not already on its way out.
[[nodiscard]] bool IsBasqueteBall(const engine::SceneObject& object);

class GameBasquete_GoalAro : public engine::Component, public engine::ContactListener2D {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<GameBasquete_GoalAro>& type);

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;
};

class Sc_LimitesDeMorte : public engine::Component, public engine::ContactListener2D {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Sc_LimitesDeMorte>& type);

  void OnTriggerExit(engine::Collider2D& other) override;
};

}  // namespace Storybook
