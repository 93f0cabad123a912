#pragma once
// The pairs game's score: every addition that reaches the target opens the
// win panel, stops the clock and plays the win sound; the label shows
// "points / target".
#include <cstdint>

#include "engine/content/type_description.h"
#include "engine/core/ref.h"
#include "engine/kit/countdown.h"
#include "engine/kit/feedback_player.h"
#include "engine/render/text_graphic.h"
#include "game/core/singletons.h"

namespace Storybook {

class _PanelSize;

class Dazodoruz_Points : public _Instance<Dazodoruz_Points> {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Dazodoruz_Points>& type);

  // Never below 0.
  int32_t _Points = 0;
  int32_t _PointsToWin = 300;
  engine::Ref<engine::TextGraphic> Text;
  engine::Ref<_PanelSize> WinPanel;
  engine::Ref<engine::FeedbackPlayer> Sfx_Win;
  engine::Ref<engine::Countdown> _TimerCD;

  void _AddPoint(int point);
};

}  // namespace Storybook
