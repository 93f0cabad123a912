/*
 * Runs an endless coroutine on a host component, handing it copies of the period and the action,
 * so later changes to the timer reach only the next start.
 */
#include "game/core/timers/timer_loop.h"

namespace Storybook {

_TimerLoop::_TimerLoop(engine::Component* mono, float time, std::function<void()> onFinish)
    : Mono(mono), OnFinish(std::move(onFinish)), Time(time) {}

_TimerLoop& _TimerLoop::_Start() {
  if (engine::Component* host = Mono.Get())
    CorrotineHere = host->StartRoutine(_Countdown(Time, OnFinish), "_Countdown");
  return *this;
}

_TimerLoop& _TimerLoop::_Stop() {
  if (engine::Component* host = Mono.Get(); host && CorrotineHere)
    host->StopRoutine(*CorrotineHere);
  return *this;
}

_TimerLoop& _TimerLoop::_ResetTimeValue(float value) {
  Time = value;
  return *this;
}

engine::Routine _TimerLoop::_Countdown(float Time, std::function<void()> OnFinish) {
  for (;;) {
    co_await engine::WaitSeconds(Time);
    // Calling an empty std::function throws, so a timer without an action just keeps waiting.
    if (OnFinish) OnFinish();
  }
}

}  // namespace Storybook
