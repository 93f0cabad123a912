#pragma once
// The pairs game's level set-up: reads the stored level when it starts, sets
// the target and the clock from the level table (level 3 also swaps the
// characters) and fills the board; its continue action leaves for the next
// book part.
#include <cstdint>
#include <optional>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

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
// The row a level plays gently after `steps` lost tries in a row: a lower
// target from the first try, then more time and a lower target each step.
[[nodiscard]] std::optional<DazodoruzLevelRow> DazodoruzGentleLevel(int level, int steps);

class Dazodoruz_SetLevelConfigGame : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Dazodoruz_SetLevelConfigGame>& type);

  int32_t _LevelHere = 0;
  engine::Ref<Dazodoruz_Points> DazodoruzSc_Points;
  engine::Ref<Dazodoruz_DistribuirID> Distribuir;
  engine::Ref<engine::SceneObject> HomemGordo, HomemForte;

  void OnStart() override;
  // Sets the designed row of a level.
  void SetLevel(int Level);
  void _ContinueHistory();

 private:
  void Apply(const std::optional<DazodoruzLevelRow>& row);
};

}  // namespace Storybook
