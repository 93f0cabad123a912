/*
 * Prepares the scene for the stored level and holds the rules that ease it. _SetConfig finds the
 * level's record, falls back to level 1 and then to the editor's value, and writes the result into
 * the shooter, canvas, hoop and next-scene object. One step count feeds the eased tries, baskets
 * and hoop margin, so they change together. Objects not linked in the scene are passed over.
 */
#include "game/games/basketball/basquete_load_scene_info.h"

#include <algorithm>
#include <optional>

#include "engine/content/registry.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/prefs/preferences.h"
#include "game/games/basketball/basquete_areas.h"
#include "game/games/basketball/basqueteqz_main_canvas.h"
#include "game/games/basketball/scene_config_basquete.h"
#include "game/games/frame/level_set_up.h"
#include "game/games/frame/level_table.h"
#include "game/presentation/level_ease.h"
#include "game/presentation/sc_call_scene.h"
#include "game/storybook/book_script_click_options.h"

namespace Storybook {

std::string BasqueteNextScene(const std::string& NameSceneToCall) {
  if (NameSceneToCall != "Basquete_Book_4") return NameSceneToCall;
  const int decisions = engine::Preferences::GetInt(BookScript_ClickOptions::_NameOfDecisions, 0);
  return NameSceneToCall + (decisions > 0 ? "A" : "B");
}

// Adds steps as given; the two functions below clamp it to 0 to 4 themselves.
int BasqueteEasedTries(int designed, int steps) {
  return designed + steps;
}

// Integer halving drops one basket per two steps: 3 designed gives 3 at steps 0 and 1, 2 at steps
// 2 and 3, and 1 at step 4. The inner min keeps a designed 0 at 0 instead of raising it to 1.
int BasqueteEasedBaskets(int designed, int steps) {
  return std::max(std::min(designed, 1), designed - std::clamp(steps, 0, kBasqueteEaseFloor) / 2);
}

// Runs from 0.2 at step 0 to 0.6 at step 4 and beyond.
float BasqueteEasedMargin(int steps) {
  return kBasqueteGentleMargin +
         kBasqueteMarginStep * static_cast<float>(std::clamp(steps, 0, kBasqueteEaseFloor));
}

void Basquete_LoadSceneInfo::_SetConfig() {
  const int level = StoredLevel(SceneConfig_Basquete::_StrBasqueteLevel);
  const LevelTable<std::shared_ptr<SO_BasqueteLevelConfig>> table = LevelTableOf(
      engine::Resources::LoadAll<SO_BasqueteLevelConfig>(SO_Path), &SO_BasqueteLevelConfig::_Level);
  if (std::optional<std::shared_ptr<SO_BasqueteLevelConfig>> record = table.Find(level)) {
    BasqueteLevelConfig = *record;
  } else {
    // A stored level without a record plays level 1 rather than an unset scene.
    engine::Log::Warning(
        "Nível de basquete sem configuração: " + std::to_string(level) + "; usando o nível 1",
        &object());
    if (std::optional<std::shared_ptr<SO_BasqueteLevelConfig>> one = table.Find(1))
      BasqueteLevelConfig = *one;
  }
  // Still the editor's value when neither lookup found a record; a null one stops here, before
  // anything in the scene is changed.
  const std::shared_ptr<SO_BasqueteLevelConfig>& chosen = BasqueteLevelConfig;
  if (!chosen) {
    engine::Log::Error("Nenhuma configuração de nível de basquete em " + SO_Path, &object());
    return;
  }
  if (engine::SceneObject* player = Player.Get())
    player->transform().SetPosition(chosen->_PositionPlayer);
  const int steps = LevelEase::Steps(SceneConfig_Basquete::_StrBasqueteLevel, kBasqueteEaseFloor);
  if (BasqueteQZ_MainCanvas* canvas = MainCanvas.Get()) {
    canvas->_Tentativas = BasqueteEasedTries(chosen->_Tentativas, steps);
    canvas->_AcertosNecessarios = BasqueteEasedBaskets(chosen->_AcertosNecessários, steps);
  }
  // Outside gentle play the hoop keeps its own Folga; in gentle play the margin is set even at
  // step 0.
  if (GameBasquete_GoalAro* hoop = Aro.Get(); hoop && LevelEase::Gentle())
    hoop->Folga = BasqueteEasedMargin(steps);
  if (Sc_CallScene* next = NextSceneWin.Get())
    next->SceneToCall = BasqueteNextScene(chosen->_NameSceneToCall);
}

void Basquete_LoadSceneInfo::Describe(engine::ComponentType<Basquete_LoadSceneInfo>& type) {
  type.Name("Basquete_LoadSceneInfo")
      .Field("BasqueteLevelConfig", &Basquete_LoadSceneInfo::BasqueteLevelConfig)
      .Field("Player", &Basquete_LoadSceneInfo::Player)
      .Field("MainCanvas", &Basquete_LoadSceneInfo::MainCanvas)
      .Field("NextSceneWin", &Basquete_LoadSceneInfo::NextSceneWin)
      .Field("Aro", &Basquete_LoadSceneInfo::Aro)
      .Field("SO_Path", &Basquete_LoadSceneInfo::SO_Path)
      .Operation("_SetConfig", &Basquete_LoadSceneInfo::_SetConfig);
}

}  // namespace Storybook
