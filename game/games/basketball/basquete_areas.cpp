/*
 * Decides when a ball scores and when it leaves play. While either rim edge is absent, the hoop's
 * trigger does the counting: entry plays the effect, exit marks the point. With both edges present
 * the trigger callbacks step aside, passage is judged by geometry one segment at a time, and
 * _Cesta delivers effect and point together.
 */
#include "game/games/basketball/basquete_areas.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "game/core/extensions/go_ext.h"
#include "game/games/basketball/basquete_goal_manager.h"

namespace Storybook {

bool IsBasqueteBall(const engine::SceneObject& object) {
  return !object.destroying() && Extensions::_GO::NameSCCheck(object, kBasqueteBallName);
}

void GameBasquete_GoalAro::OnTriggerEnter(engine::Collider2D& other) {
  if (HasOpening() || !IsBasqueteBall(other.object())) return;
  if (Basquete_GoalManager* goals = Basquete_GoalManager::_.Get()) goals->_PlayChest();
}

void GameBasquete_GoalAro::OnTriggerExit(engine::Collider2D& other) {
  // A ball removed while inside the hoop (at rest on the rim) has not gone
  // through it: only a ball that is still in play counts.
  if (HasOpening() || !IsBasqueteBall(other.object())) return;
  if (Basquete_GoalManager* goals = Basquete_GoalManager::_.Get()) goals->_MarkPoint();
}

bool GameBasquete_GoalAro::HasOpening() const {
  return BordaFrente && BordaFundo;
}

bool GameBasquete_GoalAro::GoesDownThrough(engine::Vec2 from, engine::Vec2 to) const {
  const engine::SceneObject* front = BordaFrente.Get();
  const engine::SceneObject* back = BordaFundo.Get();
  if (!front || !back) return false;
  const engine::Vec3 a = front->transform().position();
  const engine::Vec3 b = back->transform().position();
  const float rim = a.y;
  // Strict above, inclusive below: a step ending exactly on the rim counts, and the next one,
  // starting there, does not. It also keeps the divisor below greater than zero.
  if (!(from.y > rim && to.y <= rim)) return false;
  // Where the segment crosses rim height: from (0, 3) to (2, 1) with the rim at 2 gives 0 + 2 * 1
  // / 2 = 1.
  const float x = from.x + (to.x - from.x) * (from.y - rim) / (from.y - to.y);
  // The min and max let either edge be the left one; touching the widened limit exactly is a miss.
  return x > std::min(a.x, b.x) - Folga && x < std::max(a.x, b.x) + Folga;
}

std::optional<std::size_t> GameBasquete_GoalAro::FirstPassage(
    engine::Vec2 start, const std::vector<engine::Vec2>& path) const {
  engine::Vec2 from = start;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // The index returned is the segment's end point, so 0 means the passage happened between start
    // and path[0].
    if (GoesDownThrough(from, path[i])) return i;
    from = path[i];
  }
  return std::nullopt;
}

void GameBasquete_GoalAro::_Cesta() {
  if (Basquete_GoalManager* goals = Basquete_GoalManager::_.Get()) {
    goals->_PlayChest();
    goals->_MarkPoint();
  }
}

void Sc_LimitesDeMorte::OnTriggerExit(engine::Collider2D& other) {
  // Thrown balls are copies named "Bola(Clone)": compare without the suffix.
  if (!IsBasqueteBall(other.object())) return;
  Extensions::_GO::_DestroyMe(other.object());
}

void GameBasquete_GoalAro::Describe(engine::ComponentType<GameBasquete_GoalAro>& type) {
  type.Name("GameBasquete_GoalAro")
      .Field("BordaFrente", &GameBasquete_GoalAro::BordaFrente)
      .Field("BordaFundo", &GameBasquete_GoalAro::BordaFundo)
      .Field("Folga", &GameBasquete_GoalAro::Folga);
}

void Sc_LimitesDeMorte::Describe(engine::ComponentType<Sc_LimitesDeMorte>& type) {
  type.Name("Sc_LimitesDeMorte");
}

}  // namespace Storybook
