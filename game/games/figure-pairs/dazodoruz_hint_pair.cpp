/*
 * Aims the gesture hint at a pair the player can really take. It makes one attempt, reading the
 * filled board and the judge's list of good kinds, and leaves the hint's own points as they are
 * when no good pair turns up.
 */
#include "game/games/figure-pairs/dazodoruz_hint_pair.h"

#include <algorithm>
#include <vector>

#include "engine/content/registry.h"
#include "engine/core/transform.h"
#include "game/games/figure-pairs/dazodoruz_distribuir_id.h"
#include "game/games/figure-pairs/dazodoruz_figure.h"
#include "game/games/figure-pairs/dazodoruz_select_itens.h"
#include "game/presentation/gesture_hint.h"

namespace Storybook {

void Dazodoruz_HintPair::OnFrame() {
  // The first frame: every start, the board's fill among them, has run.
  if (done_) return;
  // Set before the checks, so a missing hint, board or judge also ends the search for good.
  done_ = true;
  Sc_GestureHint* hint = Dica.Get();
  engine::SceneObject* board = Tabuleiro.Get();
  const Dazodoruz_SelectItens* judge = Dazodoruz_SelectItens::_.Get();
  if (!hint || !board || !judge) return;
  const std::vector<Dazodoruz_Figure*> cells = BoardCells(*board);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const int id = cells[i]->ID_here;
    if (std::find(judge->GoodMoves.begin(), judge->GoodMoves.end(), id) == judge->GoodMoves.end())
      continue;
    // Earlier cells were already tried as the first card, so only later ones can complete a new
    // pair.
    for (std::size_t j = i + 1; j < cells.size(); ++j) {
      if (cells[j]->ID_here != id) continue;
      const engine::Vec3 a = cells[i]->object().transform().position();
      const engine::Vec3 b = cells[j]->object().transform().position();
      // Each card's position stands twice in a row, two equal points for each tap, first card
      // first.
      hint->Tracos = {a, a, b, b};
      return;
    }
  }
}

void Dazodoruz_HintPair::Describe(engine::ComponentType<Dazodoruz_HintPair>& type) {
  type.Name("Dazodoruz_HintPair")
      .Field("Dica", &Dazodoruz_HintPair::Dica)
      .Field("Tabuleiro", &Dazodoruz_HintPair::Tabuleiro);
}

}  // namespace Storybook
