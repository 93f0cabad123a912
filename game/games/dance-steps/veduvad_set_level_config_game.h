#pragma once
// The dance game's level set-up (the games' shared frame): a level's row sets
// the target, the period between items and the game's time.
#include <cstdint>
#include <optional>

#include "engine/content/type_description.h"
#include "engine/core/ref.h"
#include "engine/kit/countdown.h"
#include "game/games/frame/level_set_up.h"

namespace Storybook {

class Veduvad_Pontos;

// One row of the level table.
struct VeduvadLevelRow {
  int32_t pointsToWin;
  float respawnSeconds;
  float gameSeconds;
};
// The row of levels 1 to 3; none for any other level.
[[nodiscard]] std::optional<VeduvadLevelRow> VeduvadLevel(int level);
// Gentle play: the most easing steps a level takes.
inline constexpr int kVeduvadEaseFloor = 4;
// The row a level plays gently after `steps` lost tries in a row: a lower
// target from the first try, then a slower beat and a lower target each step.
[[nodiscard]] std::optional<VeduvadLevelRow> VeduvadGentleLevel(int level, int steps);

class Veduvad_SetLevelConfigGame : public LevelSetUp<VeduvadLevelRow> {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Veduvad_SetLevelConfigGame>& type);

  engine::Ref<Veduvad_Pontos> PointManager;
  engine::Ref<engine::Countdown> RespownTime;
  engine::Ref<engine::Countdown> GameTime;

  Veduvad_SetLevelConfigGame();

 private:
  void Apply(const std::optional<VeduvadLevelRow>& row) override;
};

}  // namespace Storybook
