/*
 * Counts a time down frame by frame, keeps a label in step with it and fires an event list at
 * zero. Play(), Restart() and Stop() only switch running_ and set the time; OnFrame() does the
 * counting. Every path that changes the time within this class ends in ShowTime(), which writes
 * what FormatTime() returns.
 */
#include "engine/kit/countdown.h"

#include <cmath>
#include <cstdio>

#include "engine/content/registry.h"
#include "engine/core/runtime.h"

namespace engine {

void Countdown::OnStart() {
  ShowTime();
  // The first run counts from currentTime as it stands; only Restart() and looping go back to
  // startValue.
  if (playOnStart) Play();
}

void Countdown::Play() {
  running_ = true;
  // The frame in which it starts has already passed; counting begins with the next one.
  playFrame_ = Runtime::Exists() ? Runtime::Current().time().frameCount() : 0;
}

void Countdown::Restart() {
  SetCurrentTime(startValue);
  Play();
}

void Countdown::Stop() {
  running_ = false;
}

void Countdown::SetCurrentTime(float seconds) {
  currentTime = seconds;
  ShowTime();
}

void Countdown::OnFrame() {
  if (running_) {
    const TimeState& time = Runtime::Current().time();
    if (time.frameCount() != playFrame_) {
      currentTime -= realTime ? time.unscaledDeltaTime() : time.deltaTime();
      // Also true when Play() is called with no time left, so the end event then runs on the next
      // frame.
      if (currentTime <= 0) {
        currentTime = 0;
        running_ = false;
        // A start value of 0 would end again on every frame, so it does not loop. The overshoot is
        // dropped: each round starts from the full startValue.
        if (loop && startValue > 0) {
          // Decided before the end event, so a listener's Stop() ends the loop.
          currentTime = startValue;
          running_ = true;
        }
        ShowTime();
        // Runs last, with time, flag and label already settled, so whatever a listener changes is
        // not overwritten here.
        onEnd.Invoke();
        return;
      }
    }
  }
  // Also catches direct writes to currentTime.
  ShowTime();
}

std::string Countdown::FormatTime() const {
  // Kept in the range a long holds, whatever content sets.
  float left = currentTime > 0 ? (currentTime < 1e9f ? currentTime : 1e9f) : 0;
  char text[32];
  switch (format) {
    case CountdownFormat::MinutesSeconds: {
      // 74.2 seconds left rounds up to 75 and gives "1:15".
      auto whole = static_cast<long>(std::ceil(left));
      std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
      break;
    }
    case CountdownFormat::Tenths:
      // Rounds up to a tenth: 7.42 becomes 74.2, then 75, and shows "7.5".
      std::snprintf(text, sizeof text, "%.1f", std::ceil(left * 10) / 10);
      break;
    case CountdownFormat::Seconds:
    default:
      std::snprintf(text, sizeof text, "%ld", static_cast<long>(std::ceil(left)));
      break;
  }
  return text;
}

void Countdown::ShowTime() {
  TextGraphic* shown = label.Get();
  if (!shown) return;
  std::string text = FormatTime();
  // Called every frame, so the label is only touched when its text really differs.
  if (shown->text() != text) shown->SetText(std::move(text));
}

void Countdown::Describe(ComponentType<Countdown>& type) {
  type.Name("Countdown")
      .Field("startValue", &Countdown::startValue)
      .Field("currentTime", &Countdown::currentTime)
      .Field("label", &Countdown::label)
      .Field("format", &Countdown::format)
      .Field("playOnStart", &Countdown::playOnStart)
      .Field("loop", &Countdown::loop)
      .Field("realTime", &Countdown::realTime)
      .Field("onEnd", &Countdown::onEnd)
      .Operation("Play", &Countdown::Play)
      .Operation("Restart", &Countdown::Restart)
      .Operation("Stop", &Countdown::Stop)
      .Operation("SetStartValue", &Countdown::SetStartValue)
      .Operation("SetCurrentTime", &Countdown::SetCurrentTime);
}

}  // namespace engine
