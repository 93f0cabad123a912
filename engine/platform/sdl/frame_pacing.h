#pragma once
// How long the window loop sleeps before its next frame. Pure arithmetic, so
// the rules can be tested without a window: run at the display's pace while
// anything moves, wake exactly when the earliest timer is due, and at rest
// wake only for input (and a few times a second, for frame callbacks that
// count time without drawing).
#include "engine/core/frame_wake.h"

namespace engine {

struct FramePacing {
  /// Seconds between the display's refreshes: the shortest frame.
  double displayPeriod = 1.0 / 60.0;
  /// The longest sleep without input; kept below the runtime's longest
  /// counted frame so no time is lost while sleeping.
  double restSeconds = 0.25;
  /// How much longer than planned a frame may count (a stall does not
  /// teleport the game).
  double stallSeconds = 0.1;
};

struct FrameState {
  /// What the runtime waits for (Runtime::NextWake, taken after the frame;
  /// its times count from the start of that frame).
  FrameWake wake;
  /// The last frame drew and presented something.
  bool lastFrameDrew = false;
  /// A finger or button is down: the reader may move it any moment.
  bool pointerHeld = false;
  /// Real seconds since the last frame began.
  double sinceFrameStart = 0;
};

/// Seconds to wait for input before the next frame; 0 runs it now.
[[nodiscard]] double FrameWaitSeconds(const FrameState& state, const FramePacing& pacing);
/// A wait in whole milliseconds, rounded up so a timer is due on waking.
[[nodiscard]] int WaitMilliseconds(double seconds);
/// The frame time to count after sleeping `plannedWait`: the real time
/// passed, but no more than the planned sleep plus one stall.
[[nodiscard]] double CountedFrameSeconds(double elapsed, double plannedWait,
                                         const FramePacing& pacing);

}  // namespace engine
