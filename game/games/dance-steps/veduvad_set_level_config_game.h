#pragma once
// The dance game's level set-up (the games' shared frame): a level's row sets
// the target, the period between items and the game's time.
#include <cstdint>
#include <optional>

#include "engine/content/type_description.h"
#include "engine/core/ref.h"
#include "engine/kit/countdown.h"
#include "game/games/dance-steps/veduvad_random_button_falls.h"
#include "game/games/frame/level_set_up.h"

namespace Storybook {

class Veduvad_Pontos;

// One row of the level table.
struct VeduvadLevelRow {
  int32_t pointsToWin;
  float respawnSeconds;
  float gameSeconds;
  // Seconds an item falls; only gentle play changes it.
  float fallSeconds = Veduvad_RandomButtonFalls::kFallSeconds;
};
// The row of levels 1 to 3; none for any other level.
[[nodiscard]] std::optional<VeduvadLevelRow> VeduvadLevel(int level);
// Gentle play: the most easing steps a level takes.
inline constexpr int kVeduvadEaseFloor = 4;
// Gentle play's first try: the share of the target and the items' fall.
inline constexpr float kVeduvadGentleTarget = 0.6f;
inline constexpr float kVeduvadGentleFall = 3.0f;
// Each easing step: a tenth of that target less, a slower fall and beat.
inline constexpr float kVeduvadFallStep = 0.25f;
inline constexpr float kVeduvadBeatStep = 0.05f;
// The row a level plays gently after `steps` lost tries in a row: from the
// first try a lower target and slower falling items, then each step a
// lower target and slower items still.
[[nodiscard]] std::optional<VeduvadLevelRow> VeduvadGentleLevel(int level, int steps);

class Veduvad_SetLevelConfigGame : public LevelSetUp<VeduvadLevelRow> {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Veduvad_SetLevelConfigGame>& type);

  engine::Ref<Veduvad_Pontos> PointManager;
  engine::Ref<engine::Countdown> RespownTime;
  engine::Ref<engine::Countdown> GameTime;
  // The item spawner, whose fall gentle play slows.
  engine::Ref<Veduvad_RandomButtonFalls> Chuva;

  Veduvad_SetLevelConfigGame();

 private:
  void Apply(const std::optional<VeduvadLevelRow>& row) override;
};

}  // namespace Storybook
