/*
 * Chooses a level's numbers and hands them to the score, the spawner and the two countdowns. The
 * constructor gives the shared frame the level key and both row functions, the plain and the
 * gentle one; Apply then receives the resulting row, or none.
 */
#include "game/games/dance-steps/veduvad_set_level_config_game.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "game/games/dance-steps/scene_config_veduvad.h"
#include "game/games/dance-steps/veduvad_pontos.h"
#include "game/games/frame/level_table.h"

namespace Storybook {

std::optional<VeduvadLevelRow> VeduvadLevel(int level) {
  static const LevelTable<VeduvadLevelRow> table{
      {1, {1500, 0.8f, 90}}, {2, {2000, 0.6f, 80}}, {3, {3000, 0.4f, 70}}};
  return table.Find(level);
}

std::optional<VeduvadLevelRow> VeduvadGentleLevel(int level, int steps) {
  std::optional<VeduvadLevelRow> row = VeduvadLevel(level);
  if (!row) return row;
  // Steps beyond the floor change nothing more: 9 counts as 4, and a negative number as 0.
  const float k = static_cast<float>(std::clamp(steps, 0, kVeduvadEaseFloor));
  // From the first try a lower target and items that stay longer in reach.
  const float target =
      static_cast<float>(row->pointsToWin) * kVeduvadGentleTarget * (1.0f - 0.1f * k);
  // Rounds to a multiple of 20, the points of one hit. Level 1 after 2 steps: 1500 * 0.6 * 0.8 =
  // 720, or 36 hits without a miss.
  row->pointsToWin = static_cast<int32_t>(std::lround(target / 20.0f)) * 20;
  row->fallSeconds = kVeduvadGentleFall + kVeduvadFallStep * k;
  // Added to the level's own period, while the fall above replaces the row's: level 1 at 4 steps
  // gets 0.8 + 0.2 = 1 s between items and a 4 s fall.
  row->respawnSeconds += kVeduvadBeatStep * k;
  return row;
}

Veduvad_SetLevelConfigGame::Veduvad_SetLevelConfigGame()
    : LevelSetUp(SceneConfig_Veduvad::_StrVeduvadLevel, "Veduvad",
                 {VeduvadLevel, VeduvadGentleLevel, kVeduvadEaseFloor}) {}

void Veduvad_SetLevelConfigGame::Apply(const std::optional<VeduvadLevelRow>& row) {
  // Any other level plays with the scene's own values.
  if (!row) return;
  // Only the target is stored; the label shows it from the next _AddPoints on.
  if (Veduvad_Pontos* points = PointManager.Get()) points->_Points2Win = row->pointsToWin;
  if (Veduvad_RandomButtonFalls* rain = Chuva.Get()) rain->TempoDeQueda = row->fallSeconds;
  // Only the period: the beat under way keeps its own time.
  if (engine::Countdown* respawn = RespownTime.Get()) respawn->SetStartValue(row->respawnSeconds);
  if (engine::Countdown* game = GameTime.Get()) {
    game->SetStartValue(row->gameSeconds);
    // Unlike the beat, the game clock also has its running time set, so level 3 has its full 70 s
    // from here.
    game->SetCurrentTime(row->gameSeconds);
  }
}

void Veduvad_SetLevelConfigGame::Describe(engine::ComponentType<Veduvad_SetLevelConfigGame>& type) {
  type.Name("Veduvad_SetLevelConfigGame")
      .Field("PointManager", &Veduvad_SetLevelConfigGame::PointManager)
      .Field("RespownTime", &Veduvad_SetLevelConfigGame::RespownTime)
      .Field("GameTime", &Veduvad_SetLevelConfigGame::GameTime)
      .Field("Chuva", &Veduvad_SetLevelConfigGame::Chuva);
  DescribeOperations(type);
}

}  // namespace Storybook
