#pragma once
// When the runtime next needs a frame: at once and every frame while
// something moves, at a time when only timers wait, or never at rest. The
// window loop sleeps on it instead of spinning or guessing.
#include <algorithm>
#include <limits>

namespace engine {

struct FrameWake {
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  /// Something changes every frame (a tween, a routine waiting for the next frame).
  bool everyFrame = false;
  /// Real seconds from now until the earliest timed item is due.
  double inSeconds = kNever;

  void EveryFrame() { everyFrame = true; }
  /// Due no later than `seconds` from now (a past time counts as now).
  void DueIn(double seconds) { inSeconds = std::min(inSeconds, std::max(0.0, seconds)); }
  void Merge(const FrameWake& other) {
    everyFrame = everyFrame || other.everyFrame;
    DueIn(other.inSeconds);
  }
  /// Real seconds until a moment of scaled time arrives; never while time stands still.
  void DueAtScaled(double at, double now, float timeScale) {
    if (timeScale > 0) DueIn((at - now) / timeScale);
  }
};

}  // namespace engine
