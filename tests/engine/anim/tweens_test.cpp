// Tweens: moves and fades over scaled or real time with easing, completion,
// loops restarting from the start, sequences, kills (one, by object, all),
// the full reset, destroyed targets and stale handles.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/tween_service.h"
#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/image.h"
#include "engine/render/text_label.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

// Drives tweens through whole frames of the test runtime and checks where the targets stand after
// a known number of ticks. Tweens are created by the static Tweens calls, set up by chaining on
// the returned handle, and move only when a frame runs, or at once when killed with completion.
// Eight ticks make one second, so the expected values can be worked out by hand. Callbacks capture
// the tests' local counters by reference and run inside Frame or Kill. The curves themselves are
// checked first, without a runtime.
class TweensTest : public testsupport::RuntimeTest {
 protected:
  static constexpr float kTick = 0.125f;  // exact in binary: no rounding at the ends
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) rt().Frame(kTick);
  }
  SceneObject& Make(const std::string& name, Vec3 at = {}) {
    SceneObject& o = rt().CreateObject(name);
    o.transform().SetPosition(at);
    return o;
  }
  // Compares world positions with a small tolerance, since eased values are not exact in floating
  // point.
  static void ExpectAt(const SceneObject& o, Vec3 want) {
    Vec3 at = o.transform().position();
    EXPECT_NEAR(at.x, want.x, 1e-4);
    EXPECT_NEAR(at.y, want.y, 1e-4);
    EXPECT_NEAR(at.z, want.z, 1e-4);
  }
};

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndKnownPointsHold) {
  // The loop walks the enum by number, so it relies on InOutBounce being the last curve and on the
  // values having no gaps. A curve added after it would not be covered.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(NameOf(ease));
    EXPECT_NEAR(Evaluate(ease, 0), 0.0f, 1e-5);
    EXPECT_NEAR(Evaluate(ease, 1), 1.0f, 1e-5);
    // Names must survive the round trip, because SetEase also accepts a curve by name.
    EXPECT_EQ(EaseFromName(NameOf(ease)), ease);
  }
  struct Point {
    Ease ease;
    float t, value;
  };
  // Points worked out from the formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
  // OutBounce at 0.5 is 7.5625 * (0.5 - 6/11)^2 + 0.75 = 0.765625.
  for (Point p : {Point{Ease::Linear, 0.3f, 0.3f}, Point{Ease::InQuad, 0.5f, 0.25f},
                  Point{Ease::OutQuad, 0.5f, 0.75f}, Point{Ease::InOutQuad, 0.25f, 0.125f},
                  Point{Ease::InOutQuad, 0.75f, 0.875f}, Point{Ease::InCubic, 0.5f, 0.125f},
                  Point{Ease::OutCubic, 0.5f, 0.875f}, Point{Ease::InSine, 0.5f, 0.2928932f},
                  Point{Ease::OutSine, 0.5f, 0.7071068f}, Point{Ease::InOutSine, 0.5f, 0.5f},
                  Point{Ease::OutBounce, 0.5f, 0.765625f}}) {
    SCOPED_TRACE(NameOf(p.ease));
    EXPECT_NEAR(Evaluate(p.ease, p.t), p.value, 1e-5);
  }
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);   // pulls back first
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
  EXPECT_EQ(Evaluate(Ease::OutQuad, 2.0f), 1.0f);  // clamped
  EXPECT_EQ(EaseFromName("InOutSine"), Ease::InOutSine);
  // An unknown name gives an empty optional and not some default curve.
  EXPECT_EQ(EaseFromName("wobble"), std::nullopt);
}

TEST_F(TweensTest, AMoveReadsItsStartAtTheFirstFrameAndEasesOutToTheTarget) {
  SceneObject& o = Make("Hand", {0, 0, 0});
  int completed = 0;
  TweenHandle t = Tweens::Move(o, {8, 4, 2}, 1).OnComplete([&] { ++completed; });
  o.transform().SetPosition({2, 0, 0});  // before the first frame: the start
  Ticks(1);
  // One tick of a one-second tween is t = 0.125, so e = 0.234375 and x = 2 + 6 * 0.234375 =
  // 3.40625. Had the start been read at creation, x would be 1.875.
  float e = 0.125f * (2 - 0.125f);  // out-quad, the default
  ExpectAt(o, {2 + 6 * e, 4 * e, 2 * e});
  EXPECT_TRUE(t.IsActive());
  // Seven ticks are 0.875 s, still short of the end, so completion must wait for the eighth.
  Ticks(6);
  EXPECT_EQ(completed, 0);
  Ticks(1);
  ExpectAt(o, {8, 4, 2});
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
  // Further frames must not run the completion again.
  Ticks(3);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweensTest, OneAxisMovesLeaveTheOtherAxesToOtherCode) {
  SceneObject& o = Make("Bird", {1, 1, 0});
  Tweens::MoveX(o, 5, 1).SetEase(Ease::Linear);
  Tweens::MoveY(o, -3, 0.5f).SetEase("linear");
  // After 0.25 s x is 1 + 4 * 0.25 = 2, while y, with half the duration, is 1 - 4 * 0.5 = -1.
  Ticks(2);
  ExpectAt(o, {2, -1, 0});
  o.transform().SetPosition({2, -1, 7});  // code moves z meanwhile
  Ticks(2);
  ExpectAt(o, {3, -3, 7});
  // The y tween has ended by now, and the z set by other code is still 7 because neither tween
  // writes that axis.
  Ticks(4);
  ExpectAt(o, {5, -3, 7});
  Tweens::MoveX(o, 0, 1).SetEase("no such curve");
  EXPECT_EQ(Log::Count("unknown easing 'no such curve'"), 1);
}

TEST_F(TweensTest, FadesChangeOnlyTheOpacityOfPicturesAndLabels) {
  SceneObject& o = Make("Panel");
  auto& picture = o.AddComponent<Image>();
  picture.SetColor({1, 0.5f, 0.25f, 1});
  SceneObject& t = Make("Title");
  auto& label = t.AddComponent<TextLabel>();
  label.SetColor({0, 0, 0, 0});
  Tweens::Fade(picture, 0, 1).SetEase(Ease::Linear);
  Tweens::Fade(label, 1, 0.5f).SetEase(Ease::Linear);
  Ticks(2);
  // Exact comparison works here: after a quarter of the fade the alpha is 0.75, which binary holds
  // exactly, and the other channels are carried over untouched.
  EXPECT_EQ(picture.color(), (Color{1, 0.5f, 0.25f, 0.75f}));
  EXPECT_EQ(label.color(), (Color{0, 0, 0, 0.5f}));
  Ticks(6);
  EXPECT_EQ(picture.color().a, 0.0f);
  EXPECT_EQ(label.color().a, 1.0f);
}

TEST_F(TweensTest, ScaledTimeStandsStillWhilePausedAndRealTimeGoesOn) {
  SceneObject& a = Make("Scaled");
  SceneObject& b = Make("Real");
  Tweens::MoveX(a, 1, 1).SetEase(Ease::Linear);
  Tweens::MoveX(b, 1, 1).SetEase(Ease::Linear).SetRealTime();
  rt().time().SetTimeScale(0);
  // Frames still run at time scale 0. They add nothing to the scaled tween and 4 * 0.125 = 0.5 s
  // to the real-time one.
  Ticks(4);
  EXPECT_EQ(a.transform().position().x, 0.0f);
  EXPECT_NEAR(b.transform().position().x, 0.5f, 1e-5);
  rt().time().SetTimeScale(0.5f);
  // At half speed the same four ticks give the scaled tween 0.25 s, while the real-time one
  // reaches its end.
  Ticks(4);
  EXPECT_NEAR(a.transform().position().x, 0.25f, 1e-5);
  EXPECT_NEAR(b.transform().position().x, 1.0f, 1e-5);
}

TEST_F(TweensTest, KillStopsWhereItIsOrCompletesAndStaleHandlesDoNothing) {
  SceneObject& o = Make("Ball");
  int calls = 0;
  TweenHandle a = Tweens::MoveX(o, 8, 1).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
  Ticks(2);
  // A plain Kill neither jumps to the target nor calls OnComplete, so x stays at 8 * 0.25 = 2.
  a.Kill();
  Ticks(2);
  EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-5);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(a.IsActive());

  TweenHandle b = Tweens::MoveX(o, -4, 1).OnComplete([&] { ++calls; });
  // Kill(true) works even before the tween's first frame: it sets the end value and runs
  // OnComplete at once. The second call finds a dead handle and must not count again.
  b.Kill(true);
  EXPECT_EQ(o.transform().position().x, -4.0f);
  EXPECT_EQ(calls, 1);
  b.Kill(true);
  EXPECT_EQ(calls, 1);

  // New tweens take the freed storage; the old handles must not reach them.
  TweenHandle c = Tweens::MoveX(o, 10, 1).SetEase(Ease::Linear);
  a.Kill();
  // Setters on a stale handle do nothing but still return a handle, so the chain can go on. If
  // they reached the reused storage, c would loop for ever or end here.
  b.SetLoops(-1).Kill(true);
  EXPECT_TRUE(c.IsActive());
  EXPECT_FALSE(a == c);
  Ticks(8);
  EXPECT_FALSE(c.IsActive());
  EXPECT_EQ(o.transform().position().x, 10.0f);
  // A handle that was never given a tween behaves like a stale one.
  TweenHandle none;
  none.SetEase(Ease::Linear).Kill(true);
  EXPECT_FALSE(none.IsActive());
}

TEST_F(TweensTest, LoopsRestartFromTheStartAndCompleteOnceAtTheEnd) {
  SceneObject& hand = Make("Hand", {0, 1, 0});
  TweenHandle bob = Tweens::MoveY(hand, 3, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
  // 0.75 s is one full loop and half of the next, so y = 1 + 2 * 0.5 = 2.
  Ticks(6);  // one and a half loops
  EXPECT_NEAR(hand.transform().position().y, 2.0f, 1e-5);
  Ticks(42);  // twelve loops
  EXPECT_TRUE(bob.IsActive());
  EXPECT_NEAR(hand.transform().position().y, 1.0f, 1e-5);  // back at the start each loop

  SceneObject& o = Make("Twice");
  int done = 0;
  Tweens::MoveX(o, 1, 0.25f).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] { ++done; });
  // 0.375 s is halfway through the second loop. The end of the first loop must not count as
  // completion.
  Ticks(3);
  EXPECT_NEAR(o.transform().position().x, 0.5f, 1e-5);
  EXPECT_EQ(done, 0);
  Ticks(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(o.transform().position().x, 1.0f);
}

TEST_F(TweensTest, ASequencePlaysItsStepsInOrderAndLoopsFromItsStart) {
  // A cloud going round four points for ever, the first leg from where it stood.
  SceneObject& cloud = Make("Cloud", {0, 0, 0});
  std::vector<Vec3> points{{0, 10, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  std::vector<std::string> calls;
  // The steps last 1, 2, 0.5, 1 and 2 seconds, so one round takes 6.5 s and the positions below
  // can be read off that timeline.
  TweenHandle s = Tweens::Sequence();
  s.Append(Tweens::Move(cloud, points[1], 1).SetEase(Ease::Linear))
      .AppendCallback([&] { calls.push_back("after first"); })
      .Append(Tweens::Move(cloud, points[2], 2).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .Append(Tweens::Move(cloud, points[3], 1).SetEase(Ease::Linear))
      .Append(Tweens::Move(cloud, points[0], 2).SetEase(Ease::Linear).OnComplete([&] {
        calls.push_back("home");
      }))
      .SetLoops(-1);
  EXPECT_EQ(Tweens::ActiveCount(), 1);  // the steps play only inside it
  Ticks(4);                             // 0.5 s
  ExpectAt(cloud, {2, 0, 0});
  Ticks(8);  // 1.5 s: second leg, a quarter through
  ExpectAt(cloud, {4, 1, 0});
  EXPECT_EQ(calls, std::vector<std::string>{"after first"});
  Ticks(12);  // 3.0 s: in the pause
  ExpectAt(cloud, {4, 4, 0});
  Ticks(16);  // 5.0 s: a quarter of the way home
  ExpectAt(cloud, {0, 5.5f, 0});
  // The round ends at (0, 10), yet the second one starts from (0, 0): the first step keeps the
  // start it read in the first round.
  Ticks(14);  // 6.75 s: the second loop, a quarter into the first leg, from (0, 0)
  ExpectAt(cloud, {1, 0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"after first", "home"}));
  // This reaches 7.75 s, past the end of the second round's first leg at 7.5 s, so its callback
  // has run again.
  Ticks(8);
  EXPECT_EQ(calls.size(), 3u);

  // Killing it leaves the cloud where it is.
  Vec3 at = cloud.transform().position();
  s.Kill();
  Ticks(8);
  ExpectAt(cloud, at);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, AppendRefusesWhatASequenceCannotTakeOver) {
  SceneObject& o = Make("Box");
  TweenHandle running = Tweens::MoveX(o, 1, 1);
  Ticks(1);
  TweenHandle s = Tweens::Sequence();
  // A tween that has already started cannot become a step. It is refused with a message and goes
  // on by itself.
  s.Append(running);
  TweenHandle single = Tweens::MoveY(o, 1, 1);
  // Only a sequence takes steps, so appending to a plain tween is the second refusal.
  single.Append(Tweens::MoveY(o, 2, 1));
  EXPECT_EQ(Log::Count("cannot append"), 2);
  EXPECT_TRUE(running.IsActive());
}

TEST_F(TweensTest, TweensOnADestroyedObjectEndSilently) {
  SceneObject& a = Make("A");
  SceneObject& b = Make("B");
  auto& picture = b.AddComponent<Image>();
  int calls = 0;
  TweenHandle move = Tweens::Move(a, {5, 5, 0}, 1).OnComplete([&] { ++calls; });
  TweenHandle fade = Tweens::Fade(picture, 0, 1).OnComplete([&] { ++calls; });
  TweenHandle seq = Tweens::Sequence();
  seq.Append(Tweens::MoveX(a, 3, 1)).OnComplete([&] { ++calls; });
  Ticks(2);
  // Both ways of destroying an object are covered, and three kinds of target: the object, a
  // component on it, and a step inside a sequence.
  rt().DestroyNow(a);
  rt().Destroy(b);
  Ticks(3);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(calls, 0);
  // Nothing is left to complete, so even a completing kill counts 0 and runs no callback.
  EXPECT_EQ(Tweens::KillAll(true), 0);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweensTest, KillingAnObjectsTweensReachesItsGraphicsAndItsSequences) {
  SceneObject& o = Make("Mine");
  auto& picture = o.AddComponent<Image>();
  SceneObject& other = Make("Other");
  std::vector<std::string> done;
  Tweens::MoveX(o, 4, 1).SetEase(Ease::Linear).OnComplete([&] { done.push_back("move"); });
  Tweens::Fade(picture, 0, 1).OnComplete([&] { done.push_back("fade"); });
  TweenHandle s = Tweens::Sequence();
  s.Append(Tweens::MoveY(other, 1, 1)).Append(Tweens::MoveY(o, 2, 1));
  TweenHandle theirs = Tweens::MoveX(other, 9, 1);
  Ticks(2);
  // The count is the move, the fade and the sequence, which counts once however many steps it has.
  // The fade belongs to o through its picture, the sequence through its second step.
  EXPECT_EQ(Tweens::Kill(o, true), 3);
  EXPECT_EQ(done, (std::vector<std::string>{"move", "fade"}));
  EXPECT_EQ(o.transform().position().x, 4.0f);
  EXPECT_EQ(o.transform().position().y, 2.0f);  // the sequence completed its steps
  // Completing the sequence finishes all its steps, including the one that moves another object.
  EXPECT_EQ(other.transform().position().y, 1.0f);
  EXPECT_EQ(picture.color().a, 0.0f);
  EXPECT_TRUE(theirs.IsActive());
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(Tweens::Kill(o), 0);
}

TEST_F(TweensTest, KillAllAndTheFullResetEndEverything) {
  SceneObject& o = Make("O");
  int calls = 0;
  Tweens::MoveX(o, 1, 1).OnComplete([&] { ++calls; });
  Tweens::MoveY(o, 1, 1).OnComplete([&] { ++calls; });
  EXPECT_EQ(Tweens::KillAll(true), 2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(o.transform().position(), Vec3(1, 1, 0));

  // Changed on purpose so that the check after the reset can see the default curve come back.
  Tweens::SetDefaultEase(Ease::Linear);
  TweenHandle old = Tweens::MoveX(o, 5, 1).OnComplete([&] { ++calls; });
  TweenHandle seq = Tweens::Sequence();
  seq.Append(Tweens::MoveY(o, 5, 1)).SetLoops(-1);
  Ticks(1);
  // Unlike KillAll(true), a reset runs no callbacks, so calls stays at 2.
  Tweens::Reset();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(old.IsActive());
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(Tweens::defaultEase(), Ease::OutQuad);
  TweenHandle fresh = Tweens::MoveX(o, 0, 1);
  // Handles from before the reset must not reach tweens made after it.
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
  Ticks(8);
  EXPECT_EQ(o.transform().position().x, 0.0f);
}

TEST_F(TweensTest, CallbacksMayStartKillOrResetTweensDuringTheFramePass) {
  SceneObject& o = Make("Chain");
  TweenHandle second;
  // The reset inside the callback ends the tween to 2 and the y tween. The tween to 3 is made
  // after it, so it survives and plays in the next frame.
  Tweens::MoveX(o, 1, 0.125f).SetEase(Ease::Linear).OnComplete([&] {
    second = Tweens::MoveX(o, 2, 0.125f).SetEase(Ease::Linear);  // starts at the next frame
    Tweens::Reset();
    second = Tweens::MoveX(o, 3, 0.125f).SetEase(Ease::Linear);
  });
  Tweens::MoveY(o, 1, 1);  // reset away before its turn in the same pass
  Ticks(1);
  EXPECT_EQ(o.transform().position().x, 1.0f);
  EXPECT_NEAR(o.transform().position().y, 0.0f, 0.25f);
  EXPECT_TRUE(second.IsActive());
  Ticks(1);
  EXPECT_EQ(o.transform().position().x, 3.0f);
}

// Tweens advance after the late-frame callbacks, so their value is what the frame shows.
class PinsX : public Component {
 public:
  // Sets x back to 0 in every frame. If tweens advanced before this callback, the test below would
  // read 0.
  void OnLateFrame() override {
    Vec3 p = transform().position();
    transform().SetPosition({0, p.y, p.z});
  }
};

TEST_F(TweensTest, TweensAdvanceAfterTheLateFrameCallbacks) {
  SceneObject& o = Make("Pinned");
  o.AddComponent<PinsX>();
  Tweens::MoveX(o, 8, 1).SetEase(Ease::Linear);
  Ticks(2);
  EXPECT_NEAR(o.transform().position().x, 2.0f, 1e-5);  // not the pinned 0
  EXPECT_NE(rt().GetService<TweenService>(), nullptr);
}

}  // namespace
