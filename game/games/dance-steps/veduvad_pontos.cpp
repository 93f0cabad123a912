/*
 * Keeps the dance score, with _AddPoints as the one method here that changes it: clamp, redraw,
 * then check for the win, so the label is written before the win list runs.
 */
#include "game/games/dance-steps/veduvad_pontos.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "game/core/level_ranges.h"
#include "game/games/frame/score_label.h"

namespace Storybook {

void Veduvad_Pontos::OnStart() {
  TP_here = object().GetComponent<engine::TextGraphic>();
  // Adding 0 draws the label at the start without changing a score of 0 or more; the label must be
  // found first.
  _AddPoints(0);
}

void Veduvad_Pontos::_AddPoints(int value) {
  // A child sees no score below nothing: a miss at 0 keeps 0.
  Points = std::max(0, Points + value);
  ShowScore(TP_here.Get(), Points, _Points2Win);
  CheckWin();
}

void Veduvad_Pontos::CheckWin() {
  if (Points >= _Points2Win) OnWin.Invoke();
}

void Veduvad_Pontos::Describe(engine::ComponentType<Veduvad_Pontos>& type) {
  type.Name("Veduvad_Pontos")
      .Field("_Points2Win", &Veduvad_Pontos::_Points2Win, kPointsToWinRange)
      .Field("OnWin", &Veduvad_Pontos::OnWin)
      .Field("Points", &Veduvad_Pontos::Points)
      .Operation("_AddPoints", &Veduvad_Pontos::_AddPoints);
}

}  // namespace Storybook
