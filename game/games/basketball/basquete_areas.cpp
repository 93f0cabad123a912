#include "game/games/basketball/basquete_areas.h"

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider2d.h"
#include "game/core/extensions/go_ext.h"
#include "game/games/basketball/basquete_goal_manager.h"

namespace Storybook {

bool IsBasqueteBall(const engine::SceneObject& object) {
  return !object.destroying() && Extensions::_GO::NameSCCheck(object, kBasqueteBallName);
}

void GameBasquete_GoalAro::OnTriggerEnter(engine::Collider2D& other) {
  if (!IsBasqueteBall(other.object())) return;
  if (Basquete_GoalManager* goals = Basquete_GoalManager::_.Get()) goals->_PlayChest();
}

void GameBasquete_GoalAro::OnTriggerExit(engine::Collider2D& other) {
  // A ball removed while inside the hoop (at rest on the rim) has not gone
  // through it: only a ball that is still in play counts.
  if (!IsBasqueteBall(other.object())) return;
  if (Basquete_GoalManager* goals = Basquete_GoalManager::_.Get()) goals->_MarkPoint();
}

void Sc_LimitesDeMorte::OnTriggerExit(engine::Collider2D& other) {
  // Thrown balls are copies named "Bola(Clone)": compare without the suffix.
  if (!IsBasqueteBall(other.object())) return;
  Extensions::_GO::_DestroyMe(other.object());
}

void GameBasquete_GoalAro::Describe(engine::ComponentType<GameBasquete_GoalAro>& type) {
  type.Name("GameBasquete_GoalAro");
}

void Sc_LimitesDeMorte::Describe(engine::ComponentType<Sc_LimitesDeMorte>& type) {
  type.Name("Sc_LimitesDeMorte");
}

}  // namespace Storybook
