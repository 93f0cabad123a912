/*
 * Lets events write the global time scale, either as an on/off switch or as a number. _GameStart
 * and _GameState write the same scale, so the latest call wins.
 */
#include "game/core/time_scale.h"

#include "engine/content/registry.h"
#include "engine/core/runtime.h"

namespace Storybook {

void TimeScale::_ActiveTimeScale(bool Active) {
  engine::Runtime::Current().time().SetTimeScale(Active ? 1.0f : 0.0f);
}

void TimeScale::_SetTimeScaleValue(float Value) {
  // Value is passed on as given, with no clamping here.
  engine::Runtime::Current().time().SetTimeScale(Value);
}

void TimeScale::Describe(engine::ComponentType<TimeScale>& type) {
  type.Name("TimeScale")
      .Operation("_ActiveTimeScale", &TimeScale::_ActiveTimeScale)
      .Operation("_SetTimeScaleValue", &TimeScale::_SetTimeScaleValue);
}

}  // namespace Storybook
