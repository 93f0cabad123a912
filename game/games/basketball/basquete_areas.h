#pragma once
// The two trigger areas of the court: the hoop, which counts a basket each
// time the ball leaves it, and the limits around the play area, which remove
// the ball once it has left them.
//
// A hoop that knows its rim's two edges counts by the rim's opening instead:
// a ball whose centre goes down between the edges is a basket, and so is a
// ball whose dotted path went down between them when the rim knocked it away
// (the dots promised it). Each ball counts once.
#include <optional>
#include <string>
#include <vector>
#include "engine/content/type_description.h"

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/physics/contact_listener.h"

namespace Storybook {

// The name every thrown ball carries once "(Clone)" is taken out.
inline const std::string kBasqueteBallName = "Bola";

// A live ball: named "Bola" without "(Clone)" and not already on its way out.
[[nodiscard]] bool IsBasqueteBall(const engine::SceneObject& object);

class GameBasquete_GoalAro : public engine::Component, public engine::ContactListener2D {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<GameBasquete_GoalAro>& type);

  // The rim's front and back edges (optional, both or neither): the opening
  // between their x, at the front edge's height.
  engine::Ref<engine::SceneObject> BordaFrente;
  engine::Ref<engine::SceneObject> BordaFundo;
  // World units the opening reaches past each edge (gentle play widens it).
  float Folga = 0;

  void OnTriggerEnter(engine::Collider2D& other) override;
  void OnTriggerExit(engine::Collider2D& other) override;

  // Whether the hoop counts by its rim's opening.
  [[nodiscard]] bool HasOpening() const;
  // A centre moving from `from` to `to` goes down through the opening.
  [[nodiscard]] bool GoesDownThrough(engine::Vec2 from, engine::Vec2 to) const;
  // The first point of a path (after `start`) that has gone down through the
  // opening, or none.
  [[nodiscard]] std::optional<std::size_t> FirstPassage(
      engine::Vec2 start, const std::vector<engine::Vec2>& path) const;
  // A basket: the hoop's sound and effect, and one point.
  void _Cesta();
};

class Sc_LimitesDeMorte : public engine::Component, public engine::ContactListener2D {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Sc_LimitesDeMorte>& type);

  void OnTriggerExit(engine::Collider2D& other) override;
};

}  // namespace Storybook
