/*
 * Deals figures onto the board and makes sure a winning move exists. _DistribuirIDAll takes the
 * stage number, resets the selection and passes all cells to Refill; Refill can also be given just
 * a few cells. It draws each cell through _DistribuirID, then checks the whole board against the
 * GoodMoves of Dazodoruz_SelectItens, redrawing and at last placing a pair by hand. The figure
 * list depends on IDStageNow, so that must be set before any draw.
 */
#include "game/games/figure-pairs/dazodoruz_distribuir_id.h"

#include <algorithm>
#include <map>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/games/figure-pairs/dazodoruz_figure.h"
#include "game/games/figure-pairs/dazodoruz_select_itens.h"
#include "game/games/figure-pairs/dazodoruz_set_level_config_game.h"

namespace Storybook {

namespace {

// A switched-off child hides its whole branch, and children being destroyed are skipped. The
// root's own switch is not tested.
void CollectCells(engine::SceneObject& at, std::vector<Dazodoruz_Figure*>& out) {
  if (Dazodoruz_Figure* cell = at.GetComponent<Dazodoruz_Figure>()) out.push_back(cell);
  for (const auto& child : at.children())
    if (child->activeSelf() && !child->destroying()) CollectCells(*child, out);
}

}  // namespace

std::vector<Dazodoruz_Figure*> BoardCells(engine::SceneObject& root) {
  std::vector<Dazodoruz_Figure*> out;
  CollectCells(root, out);
  return out;
}

// Counts only good numbers and stops at the second of a kind. With good moves 2 and 5, cells 1, 2,
// 1, 5, 2 give true at the last cell; the two 1s do not count.
bool HasGoodPair(const std::vector<Dazodoruz_Figure*>& cells,
                 const std::vector<int32_t>& goodMoves) {
  std::map<int32_t, int> seen;
  for (const Dazodoruz_Figure* cell : cells) {
    const int32_t id = cell->ID_here;
    if (std::find(goodMoves.begin(), goodMoves.end(), id) == goodMoves.end()) continue;
    if (++seen[id] == 2) return true;
  }
  return false;
}

// Stages outside 1 to 3 have no list: _DistribuirID then warns and leaves the cell alone, and
// Refill skips the pair check.
const Dazodoruz_DistribuirID::Figures* Dazodoruz_DistribuirID::LevelFigures() const {
  switch (IDStageNow) {
    case 1:
      return &SO_Figures_L1;
    case 2:
      return &SO_Figures_L2;
    case 3:
      return &SO_Figures_L3;
    default:
      return nullptr;
  }
}

void Dazodoruz_DistribuirID::_DistribuirIDAll() {
  // Comes first because LevelFigures chooses by this number. Without a level component, the value
  // set in content stays.
  if (Dazodoruz_SetLevelConfigGame* level = LevelScConfig.Get()) IDStageNow = level->_LevelHere;
  if (Dazodoruz_SelectItens* select = Dazodoruz_SelectItens::_.Get()) select->_ResetConfigs();
  engine::SceneObject* root = PaternObjects.Get();
  if (!root) return;
  Refill(BoardCells(*root));
}

void Dazodoruz_DistribuirID::_DistribuirID(Dazodoruz_Figure* figureTransform) {
  const Figures* figures = LevelFigures();
  if (!figures || figures->empty()) {
    engine::Log::Warning("Sem figuras para o nível " + std::to_string(IDStageNow), &object());
    return;
  }
  // Draws with replacement, so a figure can appear in several cells, which is what makes pairs
  // possible.
  const auto& record =
      (*figures)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(figures->size())))];
  // An empty entry in the list leaves the cell showing what it had.
  if (!figureTransform || !record) return;
  figureTransform->_SetImage(record->_Icon, record->_ID);
  // A refilled cell must not keep the green of an earlier selection.
  figureTransform->_ActiveMyBackground(false);
}

void Dazodoruz_DistribuirID::Refill(const std::vector<Dazodoruz_Figure*>& cells) {
  for (Dazodoruz_Figure* cell : cells) _DistribuirID(cell);
  const Dazodoruz_SelectItens* select = Dazodoruz_SelectItens::_.Get();
  engine::SceneObject* root = PaternObjects.Get();
  const Figures* figures = LevelFigures();
  // Without a selection component there are no good moves to check against, so the first draw
  // stands.
  if (!select || !root || !figures || cells.empty()) return;
  const std::vector<int32_t>& good = select->GoodMoves;
  // The check covers the whole board, not only the refilled cells, because a new figure may pair
  // with one that was kept.
  std::vector<Dazodoruz_Figure*> board = BoardCells(*root);
  // Redraws just the given cells, so the others keep their figures. It stops at the first good
  // pair, or after 200 rounds.
  for (int i = 0; i < kRedraws && !HasGoodPair(board, good); ++i)
    for (Dazodoruz_Figure* cell : cells) _DistribuirID(cell);
  if (HasGoodPair(board, good)) return;
  // Unlucky draws: place a good pair by hand on the first two filled cells.
  const auto goodFigure = std::find_if(figures->begin(), figures->end(), [&](const auto& r) {
    // Skips empty entries and takes the first good figure in list order.
    return r && std::find(good.begin(), good.end(), r->_ID) != good.end();
  });
  if (goodFigure == figures->end() || board.size() < 2) {
    engine::Log::Warning("Tabuleiro sem par bom possível: nenhuma figura boa ou poucas casas",
                         &object());
    return;
  }
  std::vector<Dazodoruz_Figure*> targets = cells;
  // A single refilled cell pairs with any other cell, which then shows the same figure.
  if (targets.size() < 2)
    for (Dazodoruz_Figure* other : board)
      if (other != targets[0]) {
        targets.push_back(other);
        break;
      }
  // Both indexes exist: cells is not empty, and a lone cell was joined by another from a board of
  // at least two. Setting the same icon and number on both makes the pair.
  for (size_t i = 0; i < 2; ++i) targets[i]->_SetImage((*goodFigure)->_Icon, (*goodFigure)->_ID);
}

void Dazodoruz_DistribuirID::Describe(engine::ComponentType<Dazodoruz_DistribuirID>& type) {
  type.Name("Dazodoruz_DistribuirID")
      .Field("PaternObjects", &Dazodoruz_DistribuirID::PaternObjects)
      .Field("SO_Figures_L1", &Dazodoruz_DistribuirID::SO_Figures_L1)
      .Field("SO_Figures_L2", &Dazodoruz_DistribuirID::SO_Figures_L2)
      .Field("SO_Figures_L3", &Dazodoruz_DistribuirID::SO_Figures_L3)
      .Field("LevelScConfig", &Dazodoruz_DistribuirID::LevelScConfig)
      .Field("IDStageNow", &Dazodoruz_DistribuirID::IDStageNow)
      .Operation("_DistribuirIDAll", &Dazodoruz_DistribuirID::_DistribuirIDAll);
}

}  // namespace Storybook
