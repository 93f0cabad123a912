#pragma once
// A countdown: counts its current time down from the start value, in scaled
// time (stands still while the game is paused) unless told to use real time,
// shows the time in a label, and runs its end event list when it reaches 0.
// Looping countdowns start again from the start value after each end (a beat
// for spawning things).
#include <cstdint>
#include <string>

#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/text_graphic.h"

namespace engine {

/// How a countdown writes its time: whole seconds ("75"), minutes and
/// seconds ("1:15"), or seconds with tenths ("7.5"). Whole seconds are
/// rounded up, so the label shows 0 only at the end.
enum class CountdownFormat { Seconds, MinutesSeconds, Tenths };

class Countdown : public Component {
 public:
  static void Describe(ComponentType<Countdown>& type);

  /// Seconds a (re)start counts from.
  float startValue = 60;
  /// Seconds left; content and code may set it (the label follows).
  float currentTime = 60;
  /// Shows the time (optional).
  Ref<TextGraphic> label;
  CountdownFormat format = CountdownFormat::Seconds;
  /// Counts as soon as the component starts (else from Play()).
  bool playOnStart = true;
  /// Starts again from startValue after each end.
  bool loop = false;
  /// Counts real time (goes on while the game is paused).
  bool realTime = false;
  /// Runs each time the count reaches 0.
  EventList onEnd;

  /// Counts on from the current time.
  void Play();
  /// Sets the current time to the start value and counts from there.
  void Restart();
  /// Stops counting; the time stays where it is.
  void Stop();
  /// Counting now.
  [[nodiscard]] bool isRunning() const { return running_; }
  void SetStartValue(float seconds) { startValue = seconds; }
  /// Sets the time left and shows it.
  void SetCurrentTime(float seconds);
  /// The time as the label shows it.
  [[nodiscard]] std::string FormatTime() const;

  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowTime();

  bool running_ = false;
  uint64_t playFrame_ = 0;
};

}  // namespace engine
