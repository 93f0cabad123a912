#pragma once
// A one-second clock that counts up or down, shows the time in a rich-text
// label, calls an action at every tick and, counting down, another at zero.
// The count runs on a host component in scaled time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/rich_text_label.h"

namespace Storybook {

enum class _eTimeType : int32_t {
  Seconds = 0,
  SecondsAndMinutes = 1,
  SecondsAndMinutesAndhours = 2
};

enum class _eTimeDirection : int32_t { CountUp = 0, CountDown = 1 };

class _TimerClock {
 public:
  // Stores everything (Time <- timeInSeconds); starts nothing, writes nothing.
  _TimerClock(std::function<void()> onTick, engine::Component* mono,
              engine::Ref<engine::RichTextLabel> text, _eTimeType timeType,
              _eTimeDirection timeDirection, std::function<void()> onFinish, float timeInSeconds);

  // Starts the count in the clock's direction. The label keeps its text
  // until the first tick, one second later.
  _TimerClock& _Start();
  // Stops the count of the last _Start, if any.
  _TimerClock& _Stop();
  // Stops the running count, sets the time and starts again.
  _TimerClock& _ResetTimeValue(float value);

 private:
  // Shared with the running count, which changes Time as it ticks: copies of
  // a clock are the same clock.
  struct State {
    engine::Ref<engine::Component> Mono;
    std::function<void()> OnTick;
    std::function<void()> OnFinish;
    engine::Ref<engine::RichTextLabel> Text;
    _eTimeType TimeType;
    _eTimeDirection TimeDirection;
    float Time;
    std::optional<engine::RoutineHandle> CorrotinaHere;
  };

  static engine::Routine _ClockCountUP(std::shared_ptr<State> state);
  static engine::Routine _ClockCountDown(std::shared_ptr<State> state);
  static void UpdateText(State& state);

  std::shared_ptr<State> state_;
};

}  // namespace Storybook
