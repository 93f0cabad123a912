#include "game/games/figure-pairs/dazodoruz_set_level_config_game.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/tweens.h"
#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/kit/countdown.h"
#include "engine/prefs/preferences.h"
#include "game/games/figure-pairs/dazodoruz_distribuir_id.h"
#include "game/games/figure-pairs/dazodoruz_points.h"
#include "game/games/figure-pairs/scene_config_dazodoruz.h"
#include "game/presentation/level_ease.h"
#include "game/presentation/sc_call_scene.h"

namespace Storybook {

std::optional<DazodoruzLevelRow> DazodoruzLevel(int level) {
  switch (level) {
    case 1:
      return DazodoruzLevelRow{300, 100, false};
    case 2:
      return DazodoruzLevelRow{500, 110, false};
    case 3:
      return DazodoruzLevelRow{750, 120, true};
    default:
      return std::nullopt;
  }
}

std::optional<DazodoruzLevelRow> DazodoruzGentleLevel(int level, int steps) {
  std::optional<DazodoruzLevelRow> row = DazodoruzLevel(level);
  if (!row) return row;
  const int k = std::clamp(steps, 0, kDazodoruzEaseFloor);
  // From the first try: half the designed target, in whole pairs.
  const float target = static_cast<float>(row->pointsToWin) * 0.5f * (1.0f - 0.1f * k);
  row->pointsToWin = static_cast<int32_t>(std::lround(target / 10.0f)) * 10;
  row->seconds += 15.0f * static_cast<float>(k);
  return row;
}

void Dazodoruz_SetLevelConfigGame::OnStart() {
  _LevelHere = engine::Preferences::GetInt(SceneConfig_Dazodoruz::_StrDazodoruzLevel, 0);
  if (LevelEase::Gentle())
    Apply(DazodoruzGentleLevel(
        _LevelHere,
        LevelEase::Steps(SceneConfig_Dazodoruz::_StrDazodoruzLevel, kDazodoruzEaseFloor)));
  else
    SetLevel(_LevelHere);
  if (Dazodoruz_DistribuirID* board = Distribuir.Get()) board->_DistribuirIDAll();
}

void Dazodoruz_SetLevelConfigGame::SetLevel(int Level) {
  Apply(DazodoruzLevel(Level));
}

void Dazodoruz_SetLevelConfigGame::Apply(const std::optional<DazodoruzLevelRow>& row) {
  Dazodoruz_Points* points = DazodoruzSc_Points.Get();
  engine::Countdown* clock = points ? points->_TimerCD.Get() : nullptr;
  if (row) {
    if (points) points->_PointsToWin = row->pointsToWin;
    if (clock) clock->SetStartValue(row->seconds);
    if (row->swapCharacters) {
      if (engine::SceneObject* o = HomemGordo.Get()) o->SetActive(false);
      if (engine::SceneObject* o = HomemForte.Get()) o->SetActive(true);
    }
  }
  if (clock) clock->SetCurrentTime(clock->startValue);
}

void Dazodoruz_SetLevelConfigGame::_ContinueHistory() {
  engine::Tweens::Reset();
  LoadSceneOrStageList("Dazodoruz_Book_" + std::to_string(_LevelHere + 1));
}

void Dazodoruz_SetLevelConfigGame::Describe(
    engine::ComponentType<Dazodoruz_SetLevelConfigGame>& type) {
  type.Name("Dazodoruz_SetLevelConfigGame")
      .Field("DazodoruzSc_Points", &Dazodoruz_SetLevelConfigGame::DazodoruzSc_Points)
      .Field("Distribuir", &Dazodoruz_SetLevelConfigGame::Distribuir)
      .Field("HomemGordo", &Dazodoruz_SetLevelConfigGame::HomemGordo)
      .Field("HomemForte", &Dazodoruz_SetLevelConfigGame::HomemForte)
      .Operation("SetLevel", &Dazodoruz_SetLevelConfigGame::SetLevel)
      .Operation("_ContinueHistory", &Dazodoruz_SetLevelConfigGame::_ContinueHistory);
}

}  // namespace Storybook
