#pragma once
// A small state machine over an enumeration: one callback when a state is
// left and one when a state is entered.
#include <functional>
#include <map>
#include <type_traits>

#include "game/core/extensions/enum_ext.h"

namespace Storybook {

template <class T>
class _StateMachineSimple {
  static_assert(std::is_enum_v<T>, "_StateMachineSimple needs an enumeration");

 public:
  using Callback = std::function<void()>;

  // Starts in the ValorInicial-th value of T (ascending order).
  explicit _StateMachineSimple(int ValorInicial)
      : currentState_(Extensions::_Enum::_eGet<T>(ValorInicial)) {}

  [[nodiscard]] T _CurrentState() const { return currentState_; }

  // Run when the machine enters / leaves that state. An entry may hold no callback.
  std::map<T, Callback> _BeforeActions;
  std::map<T, Callback> _AfterActions;

  // Sets the enter and leave callbacks of the valor-th state, replacing earlier ones.
  void _AddActions(int valor, Callback beforeAction, Callback afterAction) {
    T state = Extensions::_Enum::_eGet<T>(valor);
    _BeforeActions[state] = std::move(beforeAction);
    _AfterActions[state] = std::move(afterAction);
  }

  // Leave callback of the current state, then the move, then the enter
  // callback of the new one. Changing to the current state runs both.
  void _ChangeState(T NovoEstado) {
    // Copies: a callback may replace the callbacks it is run from.
    if (auto it = _AfterActions.find(currentState_); it != _AfterActions.end() && it->second) {
      Callback leave = it->second;
      leave();
    }
    currentState_ = NovoEstado;
    if (auto it = _BeforeActions.find(NovoEstado); it != _BeforeActions.end() && it->second) {
      Callback enter = it->second;
      enter();
    }
  }

 private:
  T currentState_;
};

}  // namespace Storybook
