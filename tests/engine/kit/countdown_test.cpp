// The countdown counts scaled time down from its current time, shows it in
// its label in each format, runs its end list once at 0 (or loops), and
// stops where it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/kit/countdown.h"
#include "engine/render/text_label.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

constexpr double kTick = 0.25;

class CountdownTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    label_ = &rt().CreateObject("Label").AddComponent<TextLabel>();
  }
  // A countdown made switched off, so its fields are set before it starts.
  Countdown& Make(float start, float current) {
    SceneObject& o = rt().CreateObject("Timer");
    o.SetActive(false);
    auto& c = o.AddComponent<Countdown>();
    c.startValue = start;
    c.currentTime = current;
    c.label = label_;
    c.onEnd.AddListener([this] { ++ends_; });
    return c;
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt().Frame(kTick);
  }

  TextLabel* label_ = nullptr;
  int ends_ = 0;
};

TEST_F(CountdownTest, CountsDownInTheLabelAndEndsOnce) {
  Countdown& c = Make(60, 1.5f);
  c.object().SetActive(true);
  rt().Frame(kTick);  // starts; this frame's time does not count
  EXPECT_EQ(label_->text(), "2") << "whole seconds are rounded up";
  struct Step {
    int frames;
    const char* shown;
    int ends;
  };
  const Step steps[] = {{2, "1", 0}, {2, "1", 0}, {1, "1", 0}, {1, "0", 1}, {8, "0", 1}};
  for (const Step& s : steps) {
    Tick(s.frames);
    EXPECT_EQ(label_->text(), s.shown);
    EXPECT_EQ(ends_, s.ends);
  }
  EXPECT_FLOAT_EQ(c.currentTime, 0);
  EXPECT_FALSE(c.isRunning());

  // Restart counts from the start value again.
  c.SetStartValue(0.5f);
  c.Restart();
  EXPECT_EQ(label_->text(), "1");
  Tick(2);
  EXPECT_EQ(ends_, 2);
}

TEST_F(CountdownTest, StandsStillWhilePausedAndStopsWhereItIs) {
  Countdown& c = Make(10, 10);
  c.object().SetActive(true);
  rt().Frame(kTick);
  Tick(4);
  EXPECT_FLOAT_EQ(c.currentTime, 9);
  rt().time().SetTimeScale(0);
  Tick(8);
  EXPECT_FLOAT_EQ(c.currentTime, 9) << "scaled time stands still";
  rt().time().SetTimeScale(1);
  c.Stop();
  Tick(8);
  EXPECT_FLOAT_EQ(c.currentTime, 9);
  EXPECT_EQ(label_->text(), "9");
  // Code sets the current time; the label follows.
  c.SetCurrentTime(42.2f);
  EXPECT_EQ(label_->text(), "43");
  c.Play();
  Tick(4);
  EXPECT_NEAR(c.currentTime, 41.2f, 1e-4f);
  EXPECT_EQ(ends_, 0);
}

TEST_F(CountdownTest, LoopsFromTheStartValueUntilStopped) {
  Countdown& c = Make(0.5f, 0.5f);
  c.loop = true;
  c.object().SetActive(true);
  rt().Frame(kTick);
  Tick(6);  // 1.5 s: three ends
  EXPECT_EQ(ends_, 3);
  EXPECT_TRUE(c.isRunning());
  // A listener that stops the countdown ends the loop.
  c.onEnd.AddListener([&c] { c.Stop(); });
  Tick(4);
  EXPECT_EQ(ends_, 4);
  EXPECT_FALSE(c.isRunning());
}

TEST_F(CountdownTest, PlayOnStartOffWaitsForPlay) {
  Countdown& c = Make(5, 5);
  c.playOnStart = false;
  c.object().SetActive(true);
  Tick(4);
  EXPECT_FLOAT_EQ(c.currentTime, 5);
  EXPECT_EQ(label_->text(), "5") << "the label shows the time from the start";
  c.Play();
  Tick(4);
  EXPECT_FLOAT_EQ(c.currentTime, 4);
}

TEST_F(CountdownTest, FormatsTheTime) {
  Countdown& c = Make(0, 0);
  const struct {
    CountdownFormat format;
    float time;
    const char* shown;
  } cases[] = {
      {CountdownFormat::Seconds, 75, "75"},
      {CountdownFormat::Seconds, 0.01f, "1"},
      {CountdownFormat::Seconds, -3, "0"},
      {CountdownFormat::MinutesSeconds, 75, "1:15"},
      {CountdownFormat::MinutesSeconds, 59.5f, "1:00"},
      {CountdownFormat::MinutesSeconds, 9, "0:09"},
      {CountdownFormat::Tenths, 7.5f, "7.5"},
      {CountdownFormat::Tenths, 7.42f, "7.5"},
      {CountdownFormat::Tenths, 0, "0.0"},
  };
  for (const auto& k : cases) {
    c.format = k.format;
    c.SetCurrentTime(k.time);
    EXPECT_EQ(c.FormatTime(), k.shown) << k.time;
    EXPECT_EQ(label_->text(), k.shown) << k.time;
  }
}

}  // namespace
