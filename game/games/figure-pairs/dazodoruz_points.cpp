#include "game/games/figure-pairs/dazodoruz_points.h"

#include "engine/content/registry.h"
#include "game/core/level_ranges.h"
#include "game/presentation/panel_size.h"

namespace Storybook {

void Dazodoruz_Points::_AddPoint(int point) {
  _Points += point;
  if (_Points >= _PointsToWin) {
    if (_PanelSize* win = WinPanel.Get()) win->Open();
    if (engine::Countdown* clock = _TimerCD.Get()) clock->Stop();
    if (engine::FeedbackPlayer* sound = Sfx_Win.Get()) sound->Play();
  }
  if (engine::TextGraphic* label = Text.Get())
    label->SetText(std::to_string(_Points) + " / " + std::to_string(_PointsToWin));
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
