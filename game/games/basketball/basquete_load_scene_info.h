#pragma once
// The basketball level set-up: picks the level record for the stored level,
// places the shooter, hands tries and required baskets to the heads-up
// display and names the book scene the win panel continues to.
#include <memory>
#include <string>
#include "engine/content/type_description.h"

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/games/basketball/so_basquete_level_config.h"

namespace Storybook {

class BasqueteQZ_MainCanvas;
class GameBasquete_GoalAro;
class Sc_CallScene;

// The next book scene for a record's scene name: "Basquete_Book_4" splits by
// the decision total ("A" above 0, "B" otherwise, also when absent).
[[nodiscard]] std::string BasqueteNextScene(const std::string& NameSceneToCall);

// Gentle play: one try more and a wider hoop for each lost try in a row, at
// most this many.
inline constexpr int kBasqueteEaseFloor = 4;
// The tries of a level with `designed` tries, eased by `steps`.
[[nodiscard]] int BasqueteEasedTries(int designed, int steps);
// The baskets a level requires, eased by `steps`: one fewer every second
// step, never fewer than one.
[[nodiscard]] int BasqueteEasedBaskets(int designed, int steps);
// World units the hoop's opening reaches past each rim edge in gentle play:
// some from the first try, more each step.
inline constexpr float kBasqueteGentleMargin = 0.2f;
inline constexpr float kBasqueteMarginStep = 0.1f;
[[nodiscard]] float BasqueteEasedMargin(int steps);

class Basquete_LoadSceneInfo : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Basquete_LoadSceneInfo>& type);

  // The chosen record (the editor's value until a record is chosen).
  std::shared_ptr<SO_BasqueteLevelConfig> BasqueteLevelConfig;
  engine::Ref<engine::SceneObject> Player;
  engine::Ref<BasqueteQZ_MainCanvas> MainCanvas;
  engine::Ref<Sc_CallScene> NextSceneWin;
  // The hoop, whose opening gentle play widens.
  engine::Ref<GameBasquete_GoalAro> Aro;
  std::string SO_Path = "ScriptableObjects/BasketLevelConfig";

  // Called once at scene start from the scene's start wiring.
  void _SetConfig();
};

}  // namespace Storybook
