// The window loop's sleep: display pace while anything moves, the earliest
// timer when only timers wait, a bounded nap at rest, and frame times that
// count the sleep in full but not a stall.
#include "engine/platform/sdl/frame_pacing.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr double kPeriod = 1.0 / 60.0;

// A state whose only reason to wake is one timer. The due time counts from the start of the last
// frame, so the wait still to come is dueIn less since.
FrameState Waiting(double dueIn, double since) {
  FrameState s;
  s.wake.DueIn(dueIn);
  s.sinceFrameStart = since;
  return s;
}

TEST(FramePacingTest, WaitsForTheDisplayTheEarliestTimerOrInput) {
  FramePacing pacing;
  pacing.displayPeriod = kPeriod;
  pacing.restSeconds = 0.25;
  FrameState moving;
  moving.wake.EveryFrame();
  moving.sinceFrameStart = 0.004;
  FrameState drew;
  drew.lastFrameDrew = true;
  FrameState held;
  held.pointerHeld = true;
  held.sinceFrameStart = 0.030;
  // Display pace is both a floor and a deadline. The timer due at 0.002 has 1 ms left, yet the
  // wait is the 15.7 ms left of the period. The held pointer is 30 ms into a 16.7 ms period, so
  // its wait is 0 and not negative.
  struct Case {
    const char* what;
    FrameState state;
    double expected;
  } cases[] = {
      {"something moves: the rest of a display period", moving, kPeriod - 0.004},
      {"the last frame drew: one more at display pace", drew, kPeriod},
      {"a finger is down and the frame ran late: at once", held, 0},
      // A letter due 45 ms after the last frame began, 5 ms ago.
      {"a typing timer", Waiting(0.045, 0.005), 0.040},
      {"a timer sooner than the display: display pace", Waiting(0.002, 0.001), kPeriod - 0.001},
      {"a timer already due: at once", Waiting(0.0, 0.020), 0},
      {"a far timer: a rest nap", Waiting(3.0, 0.0), 0.25},
      {"nothing at all: a rest nap", FrameState{}, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(FrameWaitSeconds(c.state, pacing), c.expected, 1e-9);
  }
}

TEST(FramePacingTest, NeverTimersStandStillWhilePaused) {
  FrameWake wake;
  // At scale 0 the scaled clock never reaches 10.5, so there is no wake time. At 0.5 the remaining
  // 0.5 scaled seconds take 0.5 / 0.5 = 1 real second.
  wake.DueAtScaled(10.5, 10.0, 0.0f);
  EXPECT_EQ(wake.inSeconds, FrameWake::kNever);
  wake.DueAtScaled(10.5, 10.0, 0.5f);
  EXPECT_DOUBLE_EQ(wake.inSeconds, 1.0) << "half speed doubles the real wait";
  wake.DueIn(-2);
  EXPECT_DOUBLE_EQ(wake.inSeconds, 0.0);
}

TEST(FramePacingTest, MillisecondsRoundUpSoTheTimerIsDueOnWaking) {
  EXPECT_EQ(WaitMilliseconds(0), 0);
  EXPECT_EQ(WaitMilliseconds(-1), 0);
  // 40.1 ms becomes 41, since a 40 ms sleep would end just before the timer is due. A whole 40
  // must not grow to 41, and a wait without end is capped at one hour.
  EXPECT_EQ(WaitMilliseconds(0.0401), 41);
  EXPECT_EQ(WaitMilliseconds(0.040), 40);
  EXPECT_EQ(WaitMilliseconds(FrameWake::kNever), 3600 * 1000);
}

TEST(FramePacingTest, ASleepCountsInFullAndAStallIsCut) {
  FramePacing pacing;
  pacing.stallSeconds = 0.1;
  // The second argument is the planned sleep. The 0.25 s nap counts whole although it is over the
  // 0.1 s stall limit, while 2 s without any sleep is cut to that limit. A negative time counts as
  // 0.
  EXPECT_DOUBLE_EQ(CountedFrameSeconds(0.25, 0.25, pacing), 0.25) << "a planned nap is time";
  EXPECT_DOUBLE_EQ(CountedFrameSeconds(2.0, 0.0, pacing), 0.1) << "a stall is cut";
  EXPECT_DOUBLE_EQ(CountedFrameSeconds(0.016, 0.0, pacing), 0.016);
  EXPECT_DOUBLE_EQ(CountedFrameSeconds(-1, 0.0, pacing), 0.0);
}

}  // namespace
