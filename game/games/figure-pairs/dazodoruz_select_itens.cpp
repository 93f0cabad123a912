/*
 * Turns presses on the board into judged pairs. A press is cast into the 2D physics scene, and the
 * first object hit goes to SelectFirstItem or SelectedSecondItem, as SelectedFirstItem tells. The
 * chosen cell waits in SelectedScript between the two presses, which may be many frames apart. The
 * second press either scores and refills the pair or only clears the highlights, and then the
 * selection is reset so that the next press starts a new pair.
 */
#include "game/games/figure-pairs/dazodoruz_select_itens.h"

#include <algorithm>

#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"
#include "game/games/figure-pairs/dazodoruz_distribuir_id.h"
#include "game/games/figure-pairs/dazodoruz_figure.h"
#include "game/games/figure-pairs/dazodoruz_points.h"
#include "game/games/figure-pairs/dazodoruz_random_anim.h"
#include "game/presentation/presentation_helpers.h"
#include "game/presentation/veduvad_sc_number_up.h"

namespace Storybook {

void Dazodoruz_SelectItens::OnStart() {
  mainCamera = engine::Camera::main();
}

void Dazodoruz_SelectItens::OnFrame() {
  // A press on an open panel or an interface button is its own, not the board's.
  if (std::optional<engine::Vec2> world = PlayfieldPressThisFrame(mainCamera.Get()))
    PressAt(*world);
}

void Dazodoruz_SelectItens::PressAt(engine::Vec2 world) {
  const std::vector<engine::RaycastHit2D> hits = engine::Physics2D::RaycastAll(world, {0, 1});
  if (hits.empty()) return;
  // Only the first hit is looked at. If it carries no Dazodoruz_Figure, the press does nothing and
  // a selection already made stays.
  engine::SceneObject& first = hits.front().object();
  if (SelectedFirstItem)
    SelectedSecondItem(first);
  else
    SelectFirstItem(first);
}

// Forgets the selection but leaves the cell's background lit, so SelectedSecondItem turns the
// backgrounds off before it gets here.
void Dazodoruz_SelectItens::_ResetConfigs() {
  SelectedID = 0;
  SelectedFirstItem = false;
  SelectedScript = nullptr;
}

void Dazodoruz_SelectItens::SelectFirstItem(engine::SceneObject& pressed) {
  Dazodoruz_Figure* cell = pressed.GetComponent<Dazodoruz_Figure>();
  if (!cell) return;
  cell->_ActiveMyBackground(true);
  SelectedID = cell->ID_here;
  SelectedScript = cell;
  SelectedFirstItem = true;
}

void Dazodoruz_SelectItens::SelectedSecondItem(engine::SceneObject& pressed) {
  Dazodoruz_Figure* a = pressed.GetComponent<Dazodoruz_Figure>();
  if (!a) return;
  Dazodoruz_Figure* s = SelectedScript.Get();
  // The test a != s keeps a cell pressed twice from pairing with itself. That case, and a first
  // cell that no longer resolves, go to the else branch.
  if (s && a != s && a->ID_here == s->ID_here) {
    // A matching pair outside GoodMoves is still a move: with GoodMoves {1, 4}, two cells of 4
    // give 10 points and two of 2 give -10.
    const bool good = std::find(GoodMoves.begin(), GoodMoves.end(), a->ID_here) != GoodMoves.end();
    const int points = good ? kPairPoints : -kPairPoints;
    SucessMath(*a, *s, points);
    ShowNumber(a->object(), points);
    if (!good) {
      ShowCross(a->object());
      ShowCross(s->object());
    }
    // Either reference may be unset or switched off in the current level, so only an active
    // character reacts.
    for (const auto& ref : {Anim_Level_1_2, Anim_Level_3}) {
      Dazodoruz_RandomAnim* anim = ref.Get();
      if (!anim || !anim->isActiveAndEnabled()) continue;
      if (good)
        anim->_RandomAnim();
      else
        anim->_SetIdle();
    }
    if (engine::FeedbackPlayer* sound = (good ? SoundOk : SoundError).Get()) sound->Play();
  } else {
    // No points change and no refill here. When the same cell was pressed twice, both calls clear
    // that one cell.
    a->_ActiveMyBackground(false);
    if (s) s->_ActiveMyBackground(false);
    if (engine::FeedbackPlayer* sound = SoundError.Get()) sound->Play();
  }
  _ResetConfigs();
}

// Runs for good and bad pairs alike; PointsToAdd is negative for a bad one. The board and the
// score are looked up separately, so a scene lacking one still updates the other.
void Dazodoruz_SelectItens::SucessMath(Dazodoruz_Figure& FigA, Dazodoruz_Figure& FigB,
                                       int PointsToAdd) {
  if (Dazodoruz_DistribuirID* board = Dazodoruz_DistribuirID::_.Get())
    board->Refill({&FigA, &FigB});
  FigA._ActiveMyBackground(false);
  FigB._ActiveMyBackground(false);
  if (Dazodoruz_Points* points = Dazodoruz_Points::_.Get()) points->_AddPoint(PointsToAdd);
}

void Dazodoruz_SelectItens::ShowNumber(engine::SceneObject& PositionClick, int value) {
  if (!Pb_Number) return;
  engine::SceneObject* number =
      engine::Instantiate(*Pb_Number, PositionClick.transform().position(), 0, Pn_NumberArea.Get());
  if (!number) return;
  // A template without this component still appears, only without the value and the rise set here.
  if (Veduvad_Sc_NumberUp* up = number->GetComponent<Veduvad_Sc_NumberUp>()) {
    up->_SetValue(value);
    up->_UpTo = kNumberRise;
  }
}

void Dazodoruz_SelectItens::ShowCross(engine::SceneObject& card) {
  if (Pb_Cruz) engine::Instantiate(*Pb_Cruz, card.transform().position(), 0, Pn_NumberArea.Get());
}

void Dazodoruz_SelectItens::Describe(engine::ComponentType<Dazodoruz_SelectItens>& type) {
  type.Name("Dazodoruz_SelectItens")
      .Field("GoodMoves", &Dazodoruz_SelectItens::GoodMoves)
      .Field("Anim_Level_1_2", &Dazodoruz_SelectItens::Anim_Level_1_2)
      .Field("Anim_Level_3", &Dazodoruz_SelectItens::Anim_Level_3)
      .Field("Pb_Number", &Dazodoruz_SelectItens::Pb_Number)
      .Field("Pb_Cruz", &Dazodoruz_SelectItens::Pb_Cruz)
      .Field("Pn_NumberArea", &Dazodoruz_SelectItens::Pn_NumberArea)
      .Field("SoundError", &Dazodoruz_SelectItens::SoundError)
      .Field("SoundOk", &Dazodoruz_SelectItens::SoundOk)
      .Operation("_ResetConfigs", &Dazodoruz_SelectItens::_ResetConfigs);
}

}  // namespace Storybook
