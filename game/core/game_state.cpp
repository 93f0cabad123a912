/*
 * Ties the global time scale to a scene's pause state through enter and leave callbacks.
 */
#include "game/core/game_state.h"

#include "engine/content/registry.h"
#include "engine/core/runtime.h"

namespace Core {
namespace {
void SetTimeScale(float scale) {
  engine::Runtime::Current().time().SetTimeScale(scale);
}
}  // namespace

void _GameState::OnStart() {
  // Going from Playing to Pause sets 0 twice, on leaving and on entering; re-entering Pause sets
  // 1, then 0.
  StateNow._AddActions(
      static_cast<int>(GameState::Pause), [] { SetTimeScale(0); }, [] { SetTimeScale(1); });
  StateNow._AddActions(
      static_cast<int>(GameState::Playing), [] { SetTimeScale(1); }, [] { SetTimeScale(0); });
}

void _GameState::Describe(engine::ComponentType<_GameState>& type) {
  type.Name("_GameState").Operation("_ChangeState", &_GameState::_ChangeState);
}

}  // namespace Core
