#pragma once
// The pairs game's level set-up (the games' shared frame): a level's row sets
// the target and the clock (level 3 also swaps the characters), and the board
// is filled once the level is set.
#include <cstdint>
#include <optional>

#include "engine/content/type_description.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/games/frame/level_set_up.h"

namespace Storybook {

class Dazodoruz_DistribuirID;
class Dazodoruz_Points;

struct DazodoruzLevelRow {
  int32_t pointsToWin;
  float seconds;
  bool swapCharacters;
};
// The row of levels 1 to 3; none for any other level.
[[nodiscard]] std::optional<DazodoruzLevelRow> DazodoruzLevel(int level);
// Gentle play: the most easing steps a level takes.
inline constexpr int kDazodoruzEaseFloor = 4;
// Gentle play's first try: the share of the designed target.
inline constexpr float kDazodoruzGentleTarget = 0.4f;
// Each easing step: this share of that target less, and seconds more.
inline constexpr float kDazodoruzTargetStep = 0.15f;
inline constexpr float kDazodoruzTimeStep = 20;
// The row a level plays gently after `steps` lost tries in a row: a lower
// target from the first try, then more time and a lower target each step.
[[nodiscard]] std::optional<DazodoruzLevelRow> DazodoruzGentleLevel(int level, int steps);

class Dazodoruz_SetLevelConfigGame : public LevelSetUp<DazodoruzLevelRow> {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Dazodoruz_SetLevelConfigGame>& type);

  engine::Ref<Dazodoruz_Points> DazodoruzSc_Points;
  engine::Ref<Dazodoruz_DistribuirID> Distribuir;
  engine::Ref<engine::SceneObject> HomemGordo, HomemForte;

  Dazodoruz_SetLevelConfigGame();
  void OnStart() override;

 private:
  void Apply(const std::optional<DazodoruzLevelRow>& row) override;
};

}  // namespace Storybook
