#pragma once
// The scene's pause state: pausing freezes everything on scaled time by
// setting the global time scale to 0, playing sets it back to 1.
#include <cstdint>

#include "engine/content/type_description.h"
#include "game/core/singletons.h"
#include "game/core/state_machine_simple.h"

namespace Core {

enum class GameState : int32_t { Playing = 0, Pause = 1 };

class _GameState : public Storybook::_ResetedInstance<_GameState> {
 public:
  static void Describe(engine::ComponentType<_GameState>& type);

  // Starts in Playing; its time-scale callbacks exist from OnStart on.
  Storybook::_StateMachineSimple<GameState> StateNow{0};

  // Asked for by the pop-up panels that pause the game.
  void _ChangeState(GameState NewState) { StateNow._ChangeState(NewState); }

 protected:
  void OnStart() override;
};

}  // namespace Core
