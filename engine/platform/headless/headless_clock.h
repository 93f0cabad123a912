#pragma once
// The headless backend's virtual clock: every frame lasts exactly the frame
// time asked for, so runs are repeatable.
#include "engine/core/runtime.h"

namespace engine {

class HeadlessClock {
 public:
  explicit HeadlessClock(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}
  [[nodiscard]] double frameSeconds() const { return frameSeconds_; }
  /// Runs whole frames; stops early when the application asked to quit.
  /// Returns the number of frames run.
  int Run(Runtime& runtime, int frames) const {
    int ran = 0;
    for (; ran < frames && !runtime.quitRequested(); ++ran) runtime.Frame(frameSeconds_);
    return ran;
  }

 private:
  double frameSeconds_;
};

}  // namespace engine
