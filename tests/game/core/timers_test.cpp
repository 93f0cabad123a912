// The repeating timer and the one-second clock: beats, stops, restarts,
// the shown time and the pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/rich_text_label.h"
#include "game/core/timers/timer_clock.h"
#include "game/core/timers/timer_loop.h"
#include "tests/support/runtime_fixture.h"

namespace Storybook {
namespace {

// Has no behaviour of its own. The timers run on it, so switching its object off ends them.
class Host : public engine::Component {};

class TimersTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    object_ = &rt().CreateObject("Relogio");
    host_ = &object_->AddComponent<Host>();
    label_ = &object_->AddComponent<engine::RichTextLabel>();
    // A text no clock would write, so a test can tell that the label has not been touched.
    label_->SetText("antes");
  }
  // Scaled time, rounded to whole frames' worth for comparisons.
  double now() { return rt().time().time(); }
  // The callbacks count into the fixture, so ticks_ and finishes_ add up over all clocks a test
  // makes and need resetting between them.
  _TimerClock Clock(_eTimeType type, _eTimeDirection direction, float seconds) {
    return _TimerClock([this] { ++ticks_; }, host_, label_, type, direction,
                       [this] {
                         ++finishes_;
                         // Copied while the finish callback runs, to show that the last tick was
                         // already written by then.
                         textAtFinish_ = label_->text();
                       },
                       seconds);
  }
  engine::SceneObject* object_ = nullptr;
  Host* host_ = nullptr;
  engine::RichTextLabel* label_ = nullptr;
  int ticks_ = 0;
  int finishes_ = 0;
  std::string textAtFinish_;
};

TEST_F(TimersTest, LoopRunsEveryPeriodNeverAtStartAndStops) {
  std::vector<double> beats;
  _TimerLoop loop(host_, 1.0f, [&] { beats.push_back(now()); });
  Seconds(2.0);
  EXPECT_TRUE(beats.empty()) << "idle until started";
  double start = now();
  loop._Start();
  EXPECT_TRUE(beats.empty());
  Seconds(3.5);
  ASSERT_EQ(beats.size(), 3u);
  // The beats fall 1, 2 and 3 seconds after the start. The extra half second of running time keeps
  // the third beat away from the edge of the measured span.
  for (std::size_t i = 0; i < beats.size(); ++i) EXPECT_NEAR(beats[i] - start, i + 1.0, 1e-6);
  loop._Stop();
  Seconds(3.0);
  EXPECT_EQ(beats.size(), 3u);
  loop._Stop();  // a second stop is harmless
}

TEST_F(TimersTest, LoopNewPeriodAppliesFromTheNextStart) {
  std::vector<double> beats;
  _TimerLoop loop(host_, 1.0f, [&] { beats.push_back(now()); });
  double start = now();
  // The new period is given while the loop is already running, so the beats still fall at 1 and 2
  // seconds.
  loop._Start()._ResetTimeValue(2.0f);
  Seconds(2.0);
  ASSERT_EQ(beats.size(), 2u) << "the running loop keeps its 1-second beat";
  EXPECT_NEAR(beats[1] - start, 2.0, 1e-6);

  beats.clear();
  start = now();
  // The restart picks up the stored 2 seconds, so four seconds hold two beats.
  loop._Stop()._Start();
  Seconds(4.0);
  ASSERT_EQ(beats.size(), 2u);
  EXPECT_NEAR(beats[0] - start, 2.0, 1e-6);
  EXPECT_NEAR(beats[1] - start, 4.0, 1e-6);
}

TEST_F(TimersTest, StartingTwiceRunsTwoLoopsAndStopEndsOnlyTheNewest) {
  int beats = 0;
  _TimerLoop loop(host_, 1.0f, [&] { ++beats; });
  loop._Start();
  // The loop keeps hold of only the newest routine. Both beat in the first second, giving 2; after
  // the stop the older one goes on alone and brings the count to 3, with nothing left to stop it
  // but its host.
  loop._Start();
  Seconds(1.0);
  EXPECT_EQ(beats, 2);
  loop._Stop();
  Seconds(1.0);
  EXPECT_EQ(beats, 3);
}

TEST_F(TimersTest, TimersStandStillWhilePausedAndDieWithTheHost) {
  int beats = 0;
  _TimerLoop loop(host_, 1.0f, [&] { ++beats; });
  loop._Start();
  // The clock is a temporary that is gone after this statement, yet its routine keeps ticking: a
  // started clock depends on its host, not on the clock object.
  Clock(_eTimeType::Seconds, _eTimeDirection::CountUp, 0)._Start();
  rt().time().SetTimeScale(0);
  Seconds(5.0);
  EXPECT_EQ(beats, 0);
  EXPECT_EQ(ticks_, 0);
  rt().time().SetTimeScale(1);
  // One second after the pause gives one beat, so the five paused seconds are not caught up.
  Seconds(1.0);
  EXPECT_EQ(beats, 1);
  EXPECT_EQ(ticks_, 1);

  // Switching the object off ends both routines, and switching it on again does not bring them
  // back.
  object_->SetActive(false);
  object_->SetActive(true);
  Seconds(3.0);
  EXPECT_EQ(beats, 1);
  EXPECT_EQ(ticks_, 1);
  loop._Stop();  // the routine is already gone
}

TEST_F(TimersTest, CountDownTicksToZeroThenFinishesOnce) {
  _TimerClock clock = Clock(_eTimeType::SecondsAndMinutes, _eTimeDirection::CountDown, 3);
  clock._Start();
  std::vector<std::string> shown;
  for (int second = 0; second < 3; ++second) {
    Seconds(1.0);
    shown.push_back(label_->text());
  }
  // The value is lowered before it is shown, so a start of 3 is never displayed: the first text is
  // 00:02.
  EXPECT_EQ(shown, (std::vector<std::string>{"00:02", "00:01", "00:00"}));
  EXPECT_EQ(ticks_, 3);
  EXPECT_EQ(finishes_, 1);
  EXPECT_EQ(textAtFinish_, "00:00") << "right after the third tick";
  Seconds(3.0);
  EXPECT_EQ(ticks_, 3);
  EXPECT_EQ(finishes_, 1);
}

TEST_F(TimersTest, CountDownEdgeValues) {
  Clock(_eTimeType::Seconds, _eTimeDirection::CountDown, 0)._Start();
  EXPECT_EQ(finishes_, 1) << "at zero it finishes at once";
  EXPECT_EQ(ticks_, 0);
  EXPECT_EQ(label_->text(), "antes");

  // Cleared because the clock above has already counted one finish.
  finishes_ = 0;
  Clock(_eTimeType::Seconds, _eTimeDirection::CountDown, 2.5f)._Start();
  std::vector<std::string> shown;
  for (int second = 0; second < 3; ++second) {
    Seconds(1.0);
    shown.push_back(label_->text());
  }
  // The fraction is cut off: 1.5 shows as 01 and 0.5 as 00. Half a second is still left after two
  // ticks, so it takes a third tick to finish.
  EXPECT_EQ(shown, (std::vector<std::string>{"01", "00", "00"}));
  EXPECT_EQ(finishes_, 1);
}

TEST_F(TimersTest, ShownTextForEachFormat) {
  struct Case {
    _eTimeType type;
    _eTimeDirection direction;
    float start;
    const char* afterOneSecond;
  };
  // Each start moves by one second. 75 shows as 15, since the minutes are dropped; 3700 is 61
  // minutes and 40 seconds, or 1 hour, 1 minute and 40 seconds. In the last case -65 splits into
  // -1 minute and -5 seconds, each part with its own sign.
  const Case cases[] = {
      {_eTimeType::Seconds, _eTimeDirection::CountUp, 74, "15"},
      {_eTimeType::SecondsAndMinutes, _eTimeDirection::CountUp, 3699, "61:40"},
      {_eTimeType::SecondsAndMinutesAndhours, _eTimeDirection::CountUp, 3699, "01:01:40"},
      {_eTimeType::SecondsAndMinutesAndhours, _eTimeDirection::CountDown, 7201, "02:00:00"},
      {_eTimeType::Seconds, _eTimeDirection::CountUp, -6, "-05"},
      {_eTimeType::SecondsAndMinutes, _eTimeDirection::CountUp, -66, "-01:-05"},
  };
  for (const Case& c : cases) {
    _TimerClock clock = Clock(c.type, c.direction, c.start);
    clock._Start();
    Seconds(1.0);
    EXPECT_EQ(label_->text(), c.afterOneSecond) << c.start;
    // All cases share one label, so a clock left running would write over the next case's text.
    clock._Stop();
  }
}

TEST_F(TimersTest, CountUpFromZeroAndResetRestartsWithTheNewValue) {
  _TimerClock clock = Clock(_eTimeType::Seconds, _eTimeDirection::CountUp, 0);
  clock._Start();
  Seconds(75.0);
  EXPECT_EQ(label_->text(), "15");
  EXPECT_EQ(ticks_, 75);

  // Unlike the loop's function of the same name, this stops the old count and starts a new one at
  // once. The next tick shows 10 + 1, and the total rises from 75 to 76 instead of 77.
  clock._ResetTimeValue(10);
  EXPECT_EQ(label_->text(), "15") << "nothing is written until the next tick";
  Seconds(1.0);
  EXPECT_EQ(label_->text(), "11");
  EXPECT_EQ(ticks_, 76) << "the old count was stopped";
}

}  // namespace
}  // namespace Storybook
