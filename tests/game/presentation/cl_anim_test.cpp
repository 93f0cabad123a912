// Value animation: fades, uniform scales and moves along a curve, the end
// step that lands exactly on the target, the resetting Set, paused time and
// the command queue.
#include "game/presentation/cl_anim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/curve.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/image.h"
#include "tests/support/runtime_fixture.h"

namespace Storybook {
namespace {

using engine::Curve;
using engine::Vec3;

class AnimTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    element_ = &rt().CreateObject("Element").AddComponent<engine::Image>();
  }
  engine::Image& img() { return *element_; }
  float alpha() { return element_->color().a; }
  Vec3 scale() { return element_->transform().localScale(); }
  Vec3 position() { return element_->transform().position(); }
  // A callback that writes what happened, with the alpha at that moment.
  std::function<void()> Note(std::string what) {
    return [this, what] { journal_.push_back(what + "@" + std::to_string(alpha())); };
  }
  static constexpr float kDt = static_cast<float>(kFrame);

  engine::Image* element_ = nullptr;
  std::vector<std::string> journal_;
};

TEST_F(AnimTest, FadeFollowsTheCurveFrameByFrameThenLandsOnTargetBeforeItsCallbacks) {
  img().SetColor({0.2f, 0.4f, 0.6f, 1});
  CL_Anim fade(&img(), eAnimTipo::Fade);
  fade.SetNext(Note("next"));
  ASSERT_EQ(fade.Set(&img(), 0.5f, 0, Curve::Linear(), Note("finish"))->Do(), &fade);
  EXPECT_FLOAT_EQ(alpha(), 1) << "the first step runs inside Do";
  EXPECT_TRUE(fade.running());

  // Mirror of the routine: each frame shows the time counted before it.
  float elapsed = 0;
  int frames = 0;
  while (0.5f > elapsed) {
    Frames(1);
    ++frames;
    EXPECT_NEAR(alpha(), 1 - elapsed / 0.5f, 1e-5f) << "frame " << frames;
    elapsed += kDt;
  }
  EXPECT_TRUE(journal_.empty());
  Frames(1);  // the loop ends; the short wait begins
  EXPECT_TRUE(journal_.empty());
  Frames(1);
  EXPECT_EQ(alpha(), 0.0f);
  EXPECT_EQ(journal_, (std::vector<std::string>{"finish@0.000000", "next@0.000000"}));
  EXPECT_FALSE(fade.running());
  const engine::Color c = img().color();
  EXPECT_EQ((engine::Color{c.r, c.g, c.b, 1}), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(AnimTest, SizeSetsAllThreeAxesFromTheCurrentXScale) {
  img().transform().SetLocalScale({0, 3, 7});
  CL_Anim size(&img(), eAnimTipo::Size);
  size.Set(&img(), 0.25f, 1, Curve::EaseInOut())->Do();
  EXPECT_EQ(scale(), (Vec3{0, 0, 0}));
  float last = 0;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    Vec3 s = scale();
    EXPECT_EQ(s.x, s.y);
    EXPECT_EQ(s.x, s.z);
    EXPECT_GE(s.x, last);
    last = s.x;
  }
  EXPECT_EQ(scale(), (Vec3{1, 1, 1}));
}

TEST_F(AnimTest, MoveLandsExactlyOnTargetWhateverTheCurveEndsOn) {
  img().transform().SetPosition({1, 1, 0});
  CL_Anim move(&img(), eAnimTipo::Move);
  // A curve stuck half-way: the element sits half-way until the end step.
  move.Set(&img(), 0.5f, Vec3{5, -3, 2}, Curve::Constant(0.5f), Note("done"))->Do();
  Frames(10);
  EXPECT_NEAR(position().x, 3, 1e-4f);
  EXPECT_NEAR(position().y, -1, 1e-4f);
  EXPECT_NEAR(position().z, 1, 1e-4f);
  Seconds(0.5);
  EXPECT_EQ(position(), (Vec3{5, -3, 2}));
  EXPECT_EQ(journal_.size(), 1u);
}

TEST_F(AnimTest, ZeroDurationSkipsEveryFrameAndArrivesAfterTheShortWait) {
  CL_Anim fade(&img(), eAnimTipo::Fade);
  fade.Set(&img(), 0, 0.3f, Curve::Linear(), Note("finish"))->Do();
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_TRUE(journal_.empty()) << "the end step never runs inside the start";
  Frames(1);
  EXPECT_FLOAT_EQ(alpha(), 0.3f);
  EXPECT_EQ(journal_.size(), 1u);
}

// A number-target Set while a fade to 1 is half done: resetting completes the
// old fade first (its own target and callbacks, before the new values are
// stored); not resetting refuses and leaves it alone.
TEST_F(AnimTest, SetWhileRunningCompletesOrRefusesByTheResetFlag) {
  for (bool reset : {true, false}) {
    SCOPED_TRACE(reset ? "resetting" : "not resetting");
    journal_.clear();
    img().SetColor({1, 1, 1, 0});
    CL_Anim fade(&img(), eAnimTipo::Fade);
    fade.SetNext(Note("next"));
    fade.Set(&img(), 1, 1, Curve::Linear(), Note("old"))->Do();
    Seconds(0.5);
    ASSERT_NEAR(alpha(), 0.5f, 0.05f);

    CL_Anim* result = fade.Set(&img(), 1, 0.2f, Curve::Linear(), Note("new"), false, reset);
    if (reset) {
      ASSERT_EQ(result, &fade);
      EXPECT_EQ(journal_, (std::vector<std::string>{"old@1.000000", "next@1.000000"}));
      EXPECT_FALSE(fade.running());
      result->Do();
      Seconds(1.1);
      EXPECT_FLOAT_EQ(alpha(), 0.2f);
      EXPECT_EQ(journal_, (std::vector<std::string>{"old@1.000000", "next@1.000000", "new@0.200000",
                                                    "next@0.200000"}));
    } else {
      EXPECT_EQ(result, nullptr);
      EXPECT_TRUE(journal_.empty());
      EXPECT_TRUE(fade.running());
      Seconds(0.6);
      EXPECT_FLOAT_EQ(alpha(), 1);
      EXPECT_EQ(journal_, (std::vector<std::string>{"old@1.000000", "next@1.000000"}));
    }
  }
}

// With the time scale at 0 only unscaled fades and scales go on; moves always
// count scaled time. Everything completes once time runs again.
TEST_F(AnimTest, PausedTimeStopsScaledAnimationsOnly) {
  struct Case {
    eAnimTipo kind;
    bool unscaled;
    bool runsWhilePaused;
  };
  const Case cases[] = {{eAnimTipo::Fade, true, true},   {eAnimTipo::Size, true, true},
                        {eAnimTipo::Fade, false, false}, {eAnimTipo::Size, false, false},
                        {eAnimTipo::Move, false, false}, {eAnimTipo::Move, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "kind " << static_cast<int>(c.kind) << " unscaled " << c.unscaled);
    journal_.clear();
    img().SetColor({1, 1, 1, 1});
    img().transform().SetLocalScale({1, 1, 1});
    img().transform().SetPosition({0, 0, 0});
    rt().time().SetTimeScale(0);
    Frames(1);  // the first step counts the frame time of the frame it starts in
    CL_Anim anim(&img(), c.kind);
    if (c.kind == eAnimTipo::Move)
      anim.Set(&img(), 0.5f, Vec3{4, 0, 0}, Curve::Linear(), Note("done"), c.unscaled);
    else
      anim.Set(&img(), 0.5f, 0, Curve::Linear(), Note("done"), c.unscaled);
    anim.Do();
    Seconds(1);
    auto atTarget = [&] {
      switch (c.kind) {
        case eAnimTipo::Fade:
          return alpha() == 0;
        case eAnimTipo::Size:
          return scale() == Vec3{0, 0, 0};
        default:
          return position() == Vec3{4, 0, 0};
      }
    };
    auto atStart = [&] {
      switch (c.kind) {
        case eAnimTipo::Fade:
          return alpha() == 1;
        case eAnimTipo::Size:
          return scale() == Vec3{1, 1, 1};
        default:
          return position() == Vec3{0, 0, 0};
      }
    };
    if (c.runsWhilePaused) {
      EXPECT_TRUE(atTarget());
      EXPECT_EQ(journal_.size(), 1u);
    } else {
      EXPECT_TRUE(atStart()) << "no progress while paused";
      EXPECT_TRUE(journal_.empty());
      rt().time().SetTimeScale(1);
      Seconds(0.6);
      EXPECT_TRUE(atTarget());
      EXPECT_EQ(journal_.size(), 1u);
    }
    rt().time().SetTimeScale(1);
  }
}

// The routine dies with its host but the running mark stays: the next
// number-target Set still sees a running animation.
TEST_F(AnimTest, AHostSwitchedOffLeavesTheAnimationMarkedAsRunning) {
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "resetting" : "not resetting");
    journal_.clear();
    img().SetColor({1, 1, 1, 0});
    engine::SceneObject& hostObject = rt().CreateObject("Host");
    engine::Component& host = hostObject.AddComponent<engine::Component>();
    CL_Anim fade(&host, eAnimTipo::Fade);
    fade.SetNext(Note("next"));
    fade.Set(&img(), 1, 1, Curve::Linear(), Note("old"), true)->Do();
    Seconds(0.3);
    hostObject.SetActive(false);
    const float frozen = alpha();
    Seconds(1);
    EXPECT_EQ(alpha(), frozen);
    EXPECT_TRUE(fade.running());
    CL_Anim* result = fade.Set(&img(), 1, 0, Curve::Linear(), Note("new"), true, reset);
    if (reset) {
      EXPECT_EQ(result, &fade);
      EXPECT_EQ(journal_, (std::vector<std::string>{"old@1.000000", "next@1.000000"}));
    } else {
      EXPECT_EQ(result, nullptr);
      EXPECT_TRUE(journal_.empty());
    }
    rt().DestroyNow(hostObject);
  }
}

TEST_F(AnimTest, AnElementDestroyedMidwayStillEndsWithItsCallbacks) {
  engine::SceneObject& hostObject = rt().CreateObject("Host");
  engine::Component& host = hostObject.AddComponent<engine::Component>();
  CL_Anim fade(&host, eAnimTipo::Fade);
  int finished = 0;
  fade.Set(&img(), 0.2f, 0, Curve::Linear(), [&] { ++finished; })->Do();
  Frames(3);
  rt().DestroyNow(img().object());
  Seconds(0.5);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(fade.running());
}

// Two moves cycle A, B, A, B ...; _StopLoop lets the queued moves run once
// more without putting them back.
TEST_F(AnimTest, LoopingQueueCyclesUntilStoppedThenRunsOut) {
  CL_Anim a(&img(), eAnimTipo::Move);
  CL_Anim b(&img(), eAnimTipo::Move);
  CL_CMDQueue queue;
  std::vector<std::string> ends;
  queue._Add(
      *a.Set(&img(), 0.2f, Vec3{1, 0, 0}, Curve::Linear(), [&] { ends.push_back("A"); })->CMD());
  queue._Add(
      *b.Set(&img(), 0.2f, Vec3{0, 0, 0}, Curve::Linear(), [&] { ends.push_back("B"); })->CMD());
  queue._Start(true);
  EXPECT_EQ(queue.CommandQueue.size(), 2u) << "the running command went back to the end";
  Seconds(2);
  ASSERT_GE(ends.size(), 6u);
  for (std::size_t i = 0; i < ends.size(); ++i) EXPECT_EQ(ends[i], i % 2 ? "B" : "A") << i;

  // Stop while A runs: B and A run once more, then the queue is empty.
  while (!a.running()) Frames(1);
  const std::size_t before = ends.size();
  queue._StopLoop();
  Seconds(2);
  EXPECT_EQ(std::vector<std::string>(ends.begin() + static_cast<long>(before), ends.end()),
            (std::vector<std::string>{"A", "B", "A"}));
  EXPECT_TRUE(queue.CommandQueue.empty());
  EXPECT_FALSE(a.running());
  EXPECT_EQ(position(), (Vec3{1, 0, 0}));
}

TEST_F(AnimTest, CmdTwiceStartsTheAnimationTwice) {
  CL_Anim fade(&img(), eAnimTipo::Fade);
  int nexts = 0;
  fade.SetNext([&] { ++nexts; });
  fade.Set(&img(), 0.1f, 0, Curve::Linear())->CMD()->CMD();
  fade.Action()();
  Seconds(0.5);
  EXPECT_EQ(nexts, 2);
  EXPECT_EQ(alpha(), 0.0f);
}

TEST_F(AnimTest, AQueueThatDoesNotLoopRunsEachCommandOnceAndStops) {
  CL_Anim a(&img(), eAnimTipo::Move);
  CL_CMDQueue queue;
  queue._Add(*a.Set(&img(), 0.1f, Vec3{2, 0, 0}, Curve::Linear())->CMD());
  queue._Start();
  EXPECT_TRUE(queue.CommandQueue.empty());
  Seconds(0.5);
  EXPECT_EQ(position(), (Vec3{2, 0, 0}));
  EXPECT_FALSE(a.running());
}

}  // namespace
}  // namespace Storybook
