// The routine rules: first step at once, the four kinds of wait, the three
// ways to stop, the silent stop with the host, and a step that destroys its
// own host or starts more routines.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

// Each routine notes its progress in steps, so a test can tell from the list how far it ran and in
// which order several routines took turns.
class Host : public Component {
 public:
  std::vector<std::string> steps;

  // The note comes before the wait, so the first one is written inside StartRoutine. With two
  // rounds the list reads 0, 1, end, and the end comes after two full waits. With zero rounds the
  // routine finishes without suspending.
  Routine Counting(std::string tag, double seconds, int times) {
    for (int i = 0; i < times; ++i) {
      steps.push_back(tag + std::to_string(i));
      co_await WaitSeconds(seconds);
    }
    steps.push_back(tag + "-end");
  }
  Routine RealTime(double seconds) {
    co_await WaitRealSeconds(seconds);
    steps.push_back("real");
  }
  Routine EveryFrame(int frames) {
    for (int i = 0; i < frames; ++i) {
      steps.push_back("frame" + std::to_string(Runtime::Current().time().frameCount()));
      co_await NextFrame{};
    }
  }
  Routine Outer() {
    steps.push_back("outer-begin");
    // The inner routine starts while this expression is evaluated, so its first note lands before
    // the outer one suspends.
    co_await StartRoutine(Counting("inner", 0.5, 1));
    steps.push_back("outer-end");
  }
  Routine DestroyOwnHost() {
    co_await NextFrame{};
    steps.push_back("destroying");
    // The host goes away while its own step is still running. From here the routine must not touch
    // members such as steps, and the next wait is where control leaves it for good.
    Runtime::Current().DestroyNow(object());
    co_await NextFrame{};
    steps.push_back("never");
  }
  Routine StopsItself() {
    steps.push_back("before");
    // This also covers the routine that is running. The current step goes on to its next wait and
    // is not resumed after it.
    StopAllRoutines();
    co_await NextFrame{};
    steps.push_back("never");
  }
  Routine Spawner() {
    co_await NextFrame{};
    StartRoutine(Counting("child", 0.1, 1));
    steps.push_back("spawned");
  }
  Routine LoadsAScene() {
    co_await NextFrame{};
    Runtime::Current().LoadScene("Nowhere");
    steps.push_back("asked");
  }
};

class RoutineTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    object_ = &rt().CreateObject("HostObject");
    host_ = &object_->AddComponent<Host>();
  }
  SceneObject* object_ = nullptr;
  Host* host_ = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndScaledWaitsFollowTheClock) {
  host_->StartRoutine(host_->Counting("a", 1.0, 2));
  EXPECT_EQ(host_->steps, (std::vector<std::string>{"a0"}));
  // A wait of one second takes sixty frames, so the routine must still be waiting after 59.
  Frames(59);
  EXPECT_EQ(host_->steps.size(), 1u) << "still waiting before one second";
  Frames(1);
  EXPECT_EQ(host_->steps.back(), "a1");
  Frames(60);
  EXPECT_EQ(host_->steps.back(), "a-end");
  EXPECT_EQ(rt().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroButRealWaitsRun) {
  rt().time().SetTimeScale(0);
  host_->StartRoutine(host_->Counting("s", 0.5, 1));
  host_->StartRoutine(host_->RealTime(0.5));
  Frames(120);
  EXPECT_EQ(host_->steps, (std::vector<std::string>{"s0", "real"}));
  rt().time().SetTimeScale(1);
  // The half second needs thirty frames once the clock runs again, because none of the two paused
  // seconds counted. One extra frame leaves room for rounding.
  Frames(31);
  EXPECT_EQ(host_->steps.back(), "s-end");
}

TEST_F(RoutineTest, NextFrameResumesOnTheFollowingFrameOnly) {
  // Brings the frame count to 1, so the step that runs inside StartRoutine is noted as frame1 and
  // the two frames that follow add frame2 and frame3.
  Frames(1);
  host_->StartRoutine(host_->EveryFrame(3));
  Frames(2);
  EXPECT_EQ(host_->steps, (std::vector<std::string>{"frame1", "frame2", "frame3"}));
}

TEST_F(RoutineTest, WaitingForAnotherRoutineResumesWhenItEnds) {
  host_->StartRoutine(host_->Outer());
  EXPECT_EQ(host_->steps, (std::vector<std::string>{"outer-begin", "inner0"}));
  // Both end notes appear within the same half second, so the outer routine adds no wait of its
  // own after the inner one ends.
  Seconds(0.5);
  EXPECT_EQ(host_->steps,
            (std::vector<std::string>{"outer-begin", "inner0", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, StopByHandleByNameAndAll) {
  RoutineHandle first = host_->StartRoutine(host_->Counting("h", 0.1, 5));
  host_->StartRoutine(host_->Counting("n", 0.1, 5), "named");
  host_->StartRoutine(host_->Counting("x", 0.1, 5));
  host_->StopRoutine(first);
  host_->StopRoutine("named");
  Seconds(0.2);
  for (const std::string& s : host_->steps) {
    // These two were written inside StartRoutine, before the stops. A later h or n entry would
    // mean that a stopped routine had resumed.
    if (s == "h0" || s == "n0") continue;
    EXPECT_EQ(s[0], 'x') << s;
  }
  host_->StopAllRoutines();
  std::size_t before = host_->steps.size();
  Seconds(1);
  EXPECT_EQ(host_->steps.size(), before);
  host_->StopRoutine(first);  // stale handle: nothing happens
}

TEST_F(RoutineTest, AStaleHandleDoesNotStopTheRoutineThatReusedItsSlot) {
  // With zero rounds it ends inside StartRoutine and frees its slot at once, so the next routine
  // can take it.
  RoutineHandle old = host_->StartRoutine(host_->Counting("o", 0.01, 0));
  RoutineHandle fresh = host_->StartRoutine(host_->Counting("f", 1.0, 2));
  ASSERT_EQ(old.slot, fresh.slot) << "the slot is reused";
  // Both handles name the same slot, so the slot number alone must not be enough to stop a
  // routine.
  host_->StopRoutine(old);
  EXPECT_TRUE(rt().routines().IsRunning(fresh));
}

TEST_F(RoutineTest, SwitchingTheHostObjectOffStopsSilentlyAndForGood) {
  host_->StartRoutine(host_->Counting("c", 0.1, 10));
  object_->SetActive(false);
  // Waits well past the 0.1 s interval both while the host is off and after it is back on, so a
  // routine that was merely suspended would show a second entry.
  Seconds(1);
  object_->SetActive(true);
  Seconds(1);
  EXPECT_EQ(host_->steps, (std::vector<std::string>{"c0"}));
  EXPECT_EQ(host_->StartRoutine(host_->Counting("d", 0.1, 1)).IsNull(), false);
  object_->SetActive(false);
  EXPECT_TRUE(host_->StartRoutine(host_->Counting("e", 0.1, 1)).IsNull())
      << "a switched-off host refuses new routines";
}

TEST_F(RoutineTest, AStepThatDestroysItsOwnHostEndsCleanly) {
  Ref<Host> ref(host_);
  host_->StartRoutine(host_->DestroyOwnHost());
  Frames(3);
  EXPECT_FALSE(ref.alive());
  // The routine must also leave the runner's count, not just stop making notes.
  EXPECT_EQ(rt().routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AStepThatStopsItselfDoesNotResume) {
  host_->StartRoutine(host_->StopsItself());
  Frames(3);
  EXPECT_EQ(host_->steps, (std::vector<std::string>{"before"}));
}

TEST_F(RoutineTest, StepsMayStartRoutinesAndAskForSceneLoads) {
  host_->StartRoutine(host_->Spawner());
  host_->StartRoutine(host_->LoadsAScene());
  Frames(10);
  // The child's first step runs inside StartRoutine, so child0 comes before spawned. Its wait of
  // 0.1 s is six frames, so it ends within the ten frames run here, after the other routine has
  // asked for its scene.
  EXPECT_EQ(host_->steps, (std::vector<std::string>{"child0", "spawned", "asked", "child-end"}));
  EXPECT_TRUE(Log::Contains("Nowhere")) << "an unknown scene is logged, not fatal";
}

TEST_F(RoutineTest, DestroyingTheHostComponentStopsItsRoutines) {
  host_->StartRoutine(host_->Counting("k", 0.1, 10));
  rt().Destroy(*host_);
  // Destroy takes effect at the end of a frame. Thirty frames are half a second, while the routine
  // needs a full second to finish by itself, so a count of zero can only come from the destroyed
  // host.
  Frames(30);
  EXPECT_EQ(rt().routines().RunningCount(), 0u);
}

}  // namespace
