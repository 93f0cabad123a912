/*
 * Counts seconds in a coroutine run by a host component and formats the time for a label. _Start
 * picks the up or down routine and keeps its handle, which _Stop needs. Clock and routine share
 * one State, so a tick's change to Time is visible to both.
 */
#include "game/core/timers/timer_clock.h"

#include <cmath>
#include <limits>
#include <string>

namespace Storybook {
namespace {

// The integer part (toward zero), kept inside the int range.
int WholePart(float value) {
  // Floats just below 2^31 are 128 apart, hence 2^31 - 128. Casting a float outside the int range
  // is undefined, so larger values are clamped first.
  constexpr float kLimit = 2147483520.0f;  // largest float below 2^31
  // NaN fails both comparisons below and would reach the cast.
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return std::numeric_limits<int>::max();
  if (value <= -kLimit) return std::numeric_limits<int>::min() + 1;
  return static_cast<int>(value);
}

// At least two digits, a minus sign before negative values ("-05").
std::string TwoDigits(int value) {
  // Widened before negating, since the lowest int has no positive counterpart. For -5 the digits
  // become "5", then "05", and the sign is put in front last.
  std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

}  // namespace

// The initialisers follow the field order of State, not the parameter order: onFinish comes third
// here.
_TimerClock::_TimerClock(std::function<void()> onTick, engine::Component* mono,
                         engine::Ref<engine::RichTextLabel> text, _eTimeType timeType,
                         _eTimeDirection timeDirection, std::function<void()> onFinish,
                         float timeInSeconds)
    : state_(std::make_shared<State>(State{mono,
                                           std::move(onTick),
                                           std::move(onFinish),
                                           text,
                                           timeType,
                                           timeDirection,
                                           timeInSeconds,
                                           {}})) {}

_TimerClock& _TimerClock::_Start() {
  engine::Component* host = state_->Mono.Get();
  // With the host gone nothing starts, and the call still returns the clock for chaining.
  if (!host) return *this;
  engine::Routine count = state_->TimeDirection == _eTimeDirection::CountDown
                              ? _ClockCountDown(state_)
                              : _ClockCountUP(state_);
  state_->CorrotinaHere = host->StartRoutine(std::move(count), "_TimerClock");
  return *this;
}

_TimerClock& _TimerClock::_Stop() {
  if (engine::Component* host = state_->Mono.Get(); host && state_->CorrotinaHere)
    host->StopRoutine(*state_->CorrotinaHere);
  return *this;
}

_TimerClock& _TimerClock::_ResetTimeValue(float value) {
  // Must come before _Start, which overwrites the stored handle; the old count would otherwise go
  // on changing Time beside the new one.
  _Stop();
  state_->Time = value;
  return _Start();
}

// Taking the shared_ptr by value keeps State alive in the coroutine even after the clock object is
// gone. The loop has no exit of its own, so OnFinish is not used when counting up.
engine::Routine _TimerClock::_ClockCountUP(std::shared_ptr<State> state) {
  for (;;) {
    co_await engine::WaitSeconds(1);
    state->Time += 1;
    UpdateText(*state);
    if (state->OnTick) state->OnTick();
  }
}

engine::Routine _TimerClock::_ClockCountDown(std::shared_ptr<State> state) {
  // Fractions run past zero: 2.5 ticks to 1.5, 0.5 and -0.5, then OnFinish runs. A start at zero
  // or below goes to OnFinish without a tick.
  while (state->Time > 0) {
    co_await engine::WaitSeconds(1);
    state->Time -= 1;
    UpdateText(*state);
    if (state->OnTick) state->OnTick();
  }
  if (state->OnFinish) state->OnFinish();
}

void _TimerClock::UpdateText(State& state) {
  engine::RichTextLabel* label = state.Text.Get();
  if (!label) return;
  const float time = state.Time;
  // The remainder keeps the sign of the time.
  const std::string seconds = TwoDigits(WholePart(std::fmod(time, 60.0f)));
  switch (state.TimeType) {
    case _eTimeType::Seconds:
      label->SetText(seconds);
      break;
    // Minutes are not wrapped at 60 here: 3725 seconds gives "62:05".
    case _eTimeType::SecondsAndMinutes:
      label->SetText(TwoDigits(WholePart(time / 60.0f)) + ":" + seconds);
      break;
    // For 3725 seconds, hours is 1, minutes is 62 - 60 = 2 and the remainder is 5, giving
    // "01:02:05".
    case _eTimeType::SecondsAndMinutesAndhours: {
      const int hours = WholePart(time / 3600.0f);
      const int minutes = WholePart(time / 60.0f) - 60 * hours;
      label->SetText(TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + seconds);
      break;
    }
  }
}

}  // namespace Storybook
