#pragma once
// The dance game's level set-up: reads the stored level when it starts and
// sets the target, the period between items and the game's time from the
// level table; its continue action leaves for the next book part.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/kit/countdown.h"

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

class Veduvad_SetLevelConfigGame : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Veduvad_SetLevelConfigGame>& type);

  int32_t _LevelHere = 0;
  engine::Ref<Veduvad_Pontos> PointManager;
  engine::Ref<engine::Countdown> RespownTime;
  engine::Ref<engine::Countdown> GameTime;

  void OnStart() override;
  // Sets the designed row of a level.
  void SetLevel(int Level);
  void _ContinueHistory();

 private:
  void Apply(const std::optional<VeduvadLevelRow>& row);
};

}  // namespace Storybook
