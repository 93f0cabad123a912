#pragma once
// Calls an action every period, again and again, until stopped. The wait
// runs on a host component and counts scaled time, so a paused game holds it.
#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Storybook {

class _TimerLoop {
 public:
  // Stores the host, the period in seconds and the action; starts nothing.
  _TimerLoop(engine::Component* mono, float time, std::function<void()> onFinish);

  // Starts a loop on the host with the current period; the first call comes
  // one period later. Starting again runs a second loop beside the first,
  // and only the newest is the one _Stop stops.
  _TimerLoop& _Start();
  // Stops the loop of the last _Start; nothing when none ran or the host is gone.
  _TimerLoop& _Stop();
  // The period for the next _Start; a running loop keeps its own.
  _TimerLoop& _ResetTimeValue(float value);

 private:
  // The action never changes after construction, so the loop holds its own
  // copy and needs nothing of the timer while it runs.
  static engine::Routine _Countdown(float Time, std::function<void()> OnFinish);

  engine::Ref<engine::Component> Mono;
  std::function<void()> OnFinish;
  float Time;
  std::optional<engine::RoutineHandle> CorrotineHere;
};

}  // namespace Storybook
