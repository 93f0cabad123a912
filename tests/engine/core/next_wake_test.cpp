// When the runtime next needs a frame: timed routines and delayed destroys
// give their due time (never while the game is paused), next-frame and
// condition waits and pending starts ask for every frame, and at rest
// nothing is due.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

class Sleeper : public Component {
 public:
  Routine Letters(double seconds) {
    for (;;) co_await WaitSeconds(seconds);
  }
  Routine RealPause(double seconds) { co_await WaitRealSeconds(seconds); }
  Routine Frames() {
    for (;;) co_await NextFrame{};
  }
};

class NextWakeTest : public testsupport::RuntimeTest {
 protected:
  Sleeper& MakeSleeper() {
    auto& s = rt().CreateObject("Sleeper").AddComponent<Sleeper>();
    Frames(1);  // past the start
    return s;
  }
};

TEST_F(NextWakeTest, AtRestNothingIsDue) {
  MakeSleeper();
  FrameWake wake = rt().NextWake();
  EXPECT_FALSE(wake.everyFrame);
  EXPECT_EQ(wake.inSeconds, FrameWake::kNever);
}

TEST_F(NextWakeTest, TimedWaitsGiveTheEarliestDueTime) {
  Sleeper& s = MakeSleeper();
  s.StartRoutine(s.Letters(0.045));
  s.StartRoutine(s.RealPause(0.5));
  rt().Destroy(rt().CreateObject("Dust"), 0.3);
  FrameWake wake = rt().NextWake();
  EXPECT_FALSE(wake.everyFrame);
  EXPECT_NEAR(wake.inSeconds, 0.045, 1e-9);

  rt().time().SetTimeScale(0);  // paused: only the real-time wait is due
  wake = rt().NextWake();
  EXPECT_NEAR(wake.inSeconds, 0.5, 1e-9);
  rt().time().SetTimeScale(1);
}

TEST_F(NextWakeTest, NextFrameWaitsAndPendingStartsAskForEveryFrame) {
  Sleeper& s = MakeSleeper();
  rt().CreateObject("Late").AddComponent<Sleeper>();
  EXPECT_TRUE(rt().NextWake().everyFrame) << "a start is pending";
  Frames(1);
  EXPECT_FALSE(rt().NextWake().everyFrame);
  RoutineHandle h = s.StartRoutine(s.Frames());
  EXPECT_TRUE(rt().NextWake().everyFrame);
  s.StopRoutine(h);
  EXPECT_FALSE(rt().NextWake().everyFrame);
}

}  // namespace
