/*
 * Ends the level when the object keeps the same x between two timer checks. OnStart stores the
 * first x and starts the timer, and either panel's opening stops it.
 */
#include "game/games/runner/runner_antibug.h"

#include "engine/content/registry.h"
#include "engine/core/transform.h"
#include "game/games/frame/level_end.h"
#include "game/presentation/panel_size.h"

namespace Storybook {

void Runner_Antibug::OnStart() {
  Player = &object();
  LocationXNow = object().transform().position().x;
  const engine::Ref<Runner_Antibug> self(this);
  Timer = std::make_unique<_TimerLoop>(object().components().front().get(), 1.0f, [self] {
    if (Runner_Antibug* me = self.Get()) me->CheckPosition();
  });
  Timer->_Start();
  WhenLevelEnds(_WinPanel.Get(), _LosePanel.Get(), [self](bool /*won*/) {
    if (Runner_Antibug* me = self.Get(); me && me->Timer) me->Timer->_Stop();
  });
}

void Runner_Antibug::CheckPosition() {
  engine::SceneObject* player = Player.Get();
  if (!player) return;
  const float x = player->transform().position().x;
  // The starting x counts too, so the first check can already lose. With 3.2 stored, 3.2 loses,
  // while 3.3 plays on and becomes the new mark.
  if (x == LocationXNow) {
    EndLevel(_LosePanel.Get());
    // Stopped directly as well, so the checks end even when no lose panel is set to trigger the
    // listener.
    if (Timer) Timer->_Stop();
  }
  LocationXNow = x;
}

void Runner_Antibug::Describe(engine::ComponentType<Runner_Antibug>& type) {
  type.Name("Runner_Antibug")
      .Field("_LosePanel", &Runner_Antibug::_LosePanel)
      .Field("_WinPanel", &Runner_Antibug::_WinPanel)
      .Operation("CheckPosition", &Runner_Antibug::CheckPosition);
}

}  // namespace Storybook
