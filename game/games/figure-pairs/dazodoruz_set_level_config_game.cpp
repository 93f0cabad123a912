/*
 * Works out what a level of the pairs game asks for and puts it into the scene. The base class
 * chooses the designed or the gentle row at start and hands it to Apply, which writes the target
 * to the score and the seconds to the score's countdown. The board is filled after that.
 */
#include "game/games/figure-pairs/dazodoruz_set_level_config_game.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/kit/countdown.h"
#include "game/games/figure-pairs/dazodoruz_distribuir_id.h"
#include "game/games/figure-pairs/dazodoruz_points.h"
#include "game/games/figure-pairs/scene_config_dazodoruz.h"
#include "game/games/frame/level_table.h"

namespace Storybook {

std::optional<DazodoruzLevelRow> DazodoruzLevel(int level) {
  static const LevelTable<DazodoruzLevelRow> table{
      {1, {300, 100, false}}, {2, {500, 110, false}}, {3, {750, 120, true}}};
  return table.Find(level);
}

std::optional<DazodoruzLevelRow> DazodoruzGentleLevel(int level, int steps) {
  std::optional<DazodoruzLevelRow> row = DazodoruzLevel(level);
  if (!row) return row;
  // The cap keeps the target from shrinking to nothing: at 4 steps the factor is still 0.4, so
  // level 2 asks for 500 * 0.4 * 0.4 = 80 points in 190 seconds.
  const int k = std::clamp(steps, 0, kDazodoruzEaseFloor);
  // From the first try a lower target, in whole pairs.
  const float target = static_cast<float>(row->pointsToWin) * kDazodoruzGentleTarget *
                       (1.0f - kDazodoruzTargetStep * static_cast<float>(k));
  // Rounds to a multiple of 10, one pair's points: level 1 after one step gives 102, which becomes
  // 100.
  row->pointsToWin = static_cast<int32_t>(std::lround(target / 10.0f)) * 10;
  row->seconds += kDazodoruzTimeStep * static_cast<float>(k);
  return row;
}

Dazodoruz_SetLevelConfigGame::Dazodoruz_SetLevelConfigGame()
    : LevelSetUp(SceneConfig_Dazodoruz::_StrDazodoruzLevel, "Dazodoruz",
                 {DazodoruzLevel, DazodoruzGentleLevel, kDazodoruzEaseFloor}) {}

void Dazodoruz_SetLevelConfigGame::OnStart() {
  LevelSetUp::OnStart();
  if (Dazodoruz_DistribuirID* board = Distribuir.Get()) board->_DistribuirIDAll();
}

void Dazodoruz_SetLevelConfigGame::Apply(const std::optional<DazodoruzLevelRow>& row) {
  Dazodoruz_Points* points = DazodoruzSc_Points.Get();
  engine::Countdown* clock = points ? points->_TimerCD.Get() : nullptr;
  if (row) {
    if (points) points->_PointsToWin = row->pointsToWin;
    if (clock) clock->SetStartValue(row->seconds);
    // A row without the swap leaves both characters as they are.
    if (row->swapCharacters) {
      if (engine::SceneObject* o = HomemGordo.Get()) o->SetActive(false);
      if (engine::SceneObject* o = HomemForte.Get()) o->SetActive(true);
    }
  }
  // Must follow SetStartValue to pick up the new seconds. A level without a row restarts from the
  // clock's existing start value.
  if (clock) clock->SetCurrentTime(clock->startValue);
}

void Dazodoruz_SetLevelConfigGame::Describe(
    engine::ComponentType<Dazodoruz_SetLevelConfigGame>& type) {
  type.Name("Dazodoruz_SetLevelConfigGame")
      .Field("DazodoruzSc_Points", &Dazodoruz_SetLevelConfigGame::DazodoruzSc_Points)
      .Field("Distribuir", &Dazodoruz_SetLevelConfigGame::Distribuir)
      .Field("HomemGordo", &Dazodoruz_SetLevelConfigGame::HomemGordo)
      .Field("HomemForte", &Dazodoruz_SetLevelConfigGame::HomemForte);
  DescribeOperations(type);
}

}  // namespace Storybook
