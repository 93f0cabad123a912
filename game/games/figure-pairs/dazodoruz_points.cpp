/*
 * Keeps the pairs score and ends the level once the target is reached. All of it happens inside
 * _AddPoint, so the score, the win and the label change together in one call.
 */
#include "game/games/figure-pairs/dazodoruz_points.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "game/core/level_ranges.h"
#include "game/games/frame/level_end.h"
#include "game/games/frame/score_label.h"
#include "game/presentation/panel_size.h"

namespace Storybook {

void Dazodoruz_Points::_AddPoint(int point) {
  // A child sees no score below nothing: a bad pair at 0 keeps 0.
  _Points = std::max(0, _Points + point);
  if (_Points >= _PointsToWin) {
    EndLevel(WinPanel.Get());
    if (engine::Countdown* clock = _TimerCD.Get()) clock->Stop();
    if (engine::FeedbackPlayer* sound = Sfx_Win.Get()) sound->Play();
  }
  // Drawn after the win branch as well, so the winning points are shown. The total is not capped:
  // 290 plus 20 against a target of 300 passes 310 to the label.
  ShowScore(Text.Get(), _Points, _PointsToWin);
}

void Dazodoruz_Points::Describe(engine::ComponentType<Dazodoruz_Points>& type) {
  type.Name("Dazodoruz_Points")
      .Field("_Points", &Dazodoruz_Points::_Points)
      .Field("_PointsToWin", &Dazodoruz_Points::_PointsToWin, kPointsToWinRange)
      .Field("Text", &Dazodoruz_Points::Text)
      .Field("WinPanel", &Dazodoruz_Points::WinPanel)
      .Field("Sfx_Win", &Dazodoruz_Points::Sfx_Win)
      .Field("_TimerCD", &Dazodoruz_Points::_TimerCD)
      .Operation("_AddPoint", &Dazodoruz_Points::_AddPoint);
}

}  // namespace Storybook
