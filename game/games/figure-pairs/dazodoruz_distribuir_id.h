#pragma once
// Fills the pairs board: every switched-on cell under the board's root gets a
// figure drawn at random from the level's list. A board is never left
// without a good pair, or the level could not be won: after each fill or
// refill the filled cells are drawn again until some good pair is there.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/type_description.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/singletons.h"
#include "game/games/figure-pairs/so_figure.h"

namespace Storybook {

class Dazodoruz_Figure;
class Dazodoruz_SetLevelConfigGame;

// The cells of the board: the root and its switched-on descendants that carry
// one, depth first.
[[nodiscard]] std::vector<Dazodoruz_Figure*> BoardCells(engine::SceneObject& root);
// True when two cells show the same number and that number is a good kind.
[[nodiscard]] bool HasGoodPair(const std::vector<Dazodoruz_Figure*>& cells,
                               const std::vector<int32_t>& goodMoves);

class Dazodoruz_DistribuirID : public _Instance<Dazodoruz_DistribuirID> {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Dazodoruz_DistribuirID>& type);

  // Draws of the filled cells before a good pair is placed by hand.
  static constexpr int kRedraws = 200;

  using Figures = std::vector<std::shared_ptr<SO_Figure>>;
  engine::Ref<engine::SceneObject> PaternObjects;
  Figures SO_Figures_L1, SO_Figures_L2, SO_Figures_L3;
  engine::Ref<Dazodoruz_SetLevelConfigGame> LevelScConfig;
  int32_t IDStageNow = 0;

  // Refills the whole board.
  void _DistribuirIDAll();
  // Refills one cell (no good-pair check: see Refill).
  void _DistribuirID(Dazodoruz_Figure* figureTransform);
  // Refills these cells, drawing them again until the board holds a good pair.
  void Refill(const std::vector<Dazodoruz_Figure*>& cells);

 private:
  [[nodiscard]] const Figures* LevelFigures() const;
};

}  // namespace Storybook
