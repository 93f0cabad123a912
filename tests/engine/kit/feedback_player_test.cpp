// The feedback player's timeline: each step begins at its delay after Play,
// its effect follows the step's fraction and is undone at its end, time is
// scaled unless the player counts real time, and Stop undoes everything.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/kit/feedback_player.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

// A frame time that adds up exactly in binary, so step edges fall on frames.
constexpr double kTick = 0.125;

// Drives feedback players with frames of fixed length and reads what they did from the scene
// objects and from the null audio device, so no real sound is needed.
class FeedbackPlayerTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    // Has to come first: the lines below already use the runtime that rt() returns.
    RuntimeTest::SetUp();
    audio_ = &AudioService::Of(rt());
    // The clip lasts 0.5 s, four ticks, so a sound begun at 0.25 s is over at 0.75 s.
    clip_ = std::make_shared<AudioClip>("sounds/chime", "", 0.5);
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt().Frame(kTick);
  }
  // The record only grows as sounds start, so its size counts the plays so far. ActiveVoices(),
  // used further down, gives the sounds still playing.
  const std::vector<NullAudioDevice::PlayRecord>& plays() { return audio_->nullDevice()->plays(); }

  AudioService* audio_ = nullptr;
  std::shared_ptr<AudioClip> clip_;
};

// A step of this kind over [delay, delay + duration]; the makers below add the rest.
FeedbackStep Step(FeedbackStepKind kind, float delay, float duration = FeedbackStep().duration) {
  FeedbackStep s;
  s.kind = kind;
  s.delay = delay;
  // A caller that gives no duration, such as ClipStep, gets the default of FeedbackStep written
  // back here, so the field keeps its usual value.
  s.duration = duration;
  return s;
}
FeedbackStep ClipStep(std::shared_ptr<AudioClip> clip, float delay) {
  FeedbackStep s = Step(FeedbackStepKind::PlayClip, delay);
  s.clip = std::move(clip);
  s.volume = 0.5f;
  return s;
}
// The punch is a share of the target's own scale, added at the middle of the step: 0.5 on a scale
// of 2 peaks at 2 * 1.5 = 3.
FeedbackStep PunchStep(SceneObject& target, float delay, float duration, float punch) {
  FeedbackStep s = Step(FeedbackStepKind::PunchScale, delay, duration);
  s.target = &target;
  s.punch = punch;
  return s;
}
// The graphic takes the colour at once and blends back to its own by the end. Red over white reads
// {1, 0.5, 0.5} at half time.
FeedbackStep FlashStep(Graphic& graphic, Color color, float delay, float duration) {
  FeedbackStep s = Step(FeedbackStepKind::FlashColor, delay, duration);
  s.graphic = &graphic;
  s.color = color;
  return s;
}

// Blended colours carry float rounding, so each channel gets a tolerance; the text in where tells
// which moment or case failed.
void ExpectColor(Color actual, Color expected, const std::string& where) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f) << where;
  EXPECT_NEAR(actual.g, expected.g, 1e-4f) << where;
  EXPECT_NEAR(actual.b, expected.b, 1e-4f) << where;
  EXPECT_NEAR(actual.a, expected.a, 1e-4f) << where;
}

TEST_F(FeedbackPlayerTest, StepsBeginAtTheirDelayAndEndAfterTheirDuration) {
  SceneObject& star = rt().CreateObject("Star");
  // A scale other than 1 tells multiplying from adding: a punch of 0.5 has to peak at 3, not at
  // 2.5. The z scale is not punched and stays 1.
  star.transform().SetLocalScale({2, 2, 1});
  auto& image = star.AddComponent<Image>();
  image.SetColor({1, 1, 1, 1});
  SceneObject& host = rt().CreateObject("Feedback");
  auto& feedback = host.AddComponent<FeedbackPlayer>();
  // Sound at 0.25 s (lasts its clip, 0.5 s), punch 0..0.5 s, red flash 0.5..1 s.
  feedback.steps = {ClipStep(clip_, 0.25f), PunchStep(star, 0, 0.5f, 0.5f),
                    FlashStep(image, {1, 0, 0, 1}, 0.5f, 0.5f)};

  // What must hold at a time in seconds after Play: plays is the running total of sounds started,
  // and scale is meant for x and y alike.
  struct Moment {
    double time;
    std::size_t plays;
    float scale;
    Color color;
    bool playing;
  };
  // The punch follows half a sine wave. At 0.125 s of 0.5 s a quarter is done, so the factor is 1
  // + 0.5 * sin(45°), about 1.354. The falling side at 0.375 s has the same sine, so the factor
  // serves both rows.
  const float s45 = 1 + 0.5f * std::sin(3.14159265f / 4);
  const Moment moments[] = {
      {0.0, 0, 2, {1, 1, 1, 1}, true},          // Play: the punch has begun at 0
      {0.125, 0, 2 * s45, {1, 1, 1, 1}, true},  // a quarter into the punch
      {0.25, 1, 2 * 1.5f, {1, 1, 1, 1}, true},  // the sound starts; the punch peaks
      {0.375, 1, 2 * s45, {1, 1, 1, 1}, true},
      {0.5, 1, 2, {1, 0, 0, 1}, true},         // punch over; the flash starts red
      {0.75, 1, 2, {1, 0.5f, 0.5f, 1}, true},  // halfway back; the sound is over
      {1.0, 1, 2, {1, 1, 1, 1}, false},        // everything has ended
      {1.5, 1, 2, {1, 1, 1, 1}, false},
  };
  feedback.Play();
  // Counts the time since Play. The row for 0 s is checked before a frame has run, so Play by
  // itself must make isPlaying() true.
  double now = 0;
  for (const Moment& m : moments) {
    // Runs only the frames missing up to this row, for example two ticks from 0.5 s to 0.75 s. The
    // small margin keeps rounding from adding a frame.
    while (now + 1e-9 < m.time) {
      Tick();
      now += kTick;
    }
    const std::string where = "at " + std::to_string(m.time) + " s";
    EXPECT_EQ(plays().size(), m.plays) << where;
    EXPECT_NEAR(star.transform().localScale().x, m.scale, 1e-4f) << where;
    EXPECT_NEAR(star.transform().localScale().y, m.scale, 1e-4f) << where;
    EXPECT_FLOAT_EQ(star.transform().localScale().z, 1) << where;
    ExpectColor(image.color(), m.color, where);
    EXPECT_EQ(feedback.isPlaying(), m.playing) << where;
  }
  ASSERT_EQ(plays().size(), 1u);
  // The recorded name is the last part of the clip's path, "sounds/chime".
  EXPECT_EQ(plays()[0].clipName, "chime");
  EXPECT_FLOAT_EQ(plays()[0].volume, 0.5f);
  EXPECT_EQ(plays()[0].objectPath, "Feedback") << "a sound without a player plays on the feedback";

  // Playing again starts the timeline over.
  feedback.Play();
  // Two ticks reach 0.25 s, the delay of the sound. A second play is recorded only if the timeline
  // went back to 0.
  Tick(2);
  EXPECT_EQ(plays().size(), 2u);
  EXPECT_TRUE(feedback.isPlaying());
}

TEST_F(FeedbackPlayerTest, ScaledTimeStandsStillWhileRealTimeGoesOn) {
  SceneObject& a = rt().CreateObject("A");
  SceneObject& b = rt().CreateObject("B");
  auto& scaled = rt().CreateObject("Scaled").AddComponent<FeedbackPlayer>();
  auto& real = rt().CreateObject("Real").AddComponent<FeedbackPlayer>();
  // The two players differ only in this flag and their targets, so a difference in the result
  // comes from the clock they count.
  real.realTime = true;
  scaled.steps = {PunchStep(a, 0.25f, 0.5f, 1)};
  real.steps = {PunchStep(b, 0.25f, 0.5f, 1)};
  rt().time().SetTimeScale(0);
  scaled.Play();
  real.Play();
  Tick(4);  // 0.5 s of real time: the real-time punch peaks
  EXPECT_FLOAT_EQ(a.transform().localScale().x, 1);
  EXPECT_NEAR(b.transform().localScale().x, 2, 1e-4f);
  EXPECT_FLOAT_EQ(scaled.elapsed(), 0);
  rt().time().SetTimeScale(1);
  // Four more ticks bring the scaled player to 0.5 s, the peak of its punch. The other one is at 1
  // s, past its end at 0.75 s.
  Tick(4);
  EXPECT_NEAR(a.transform().localScale().x, 2, 1e-4f);
  EXPECT_FALSE(real.isPlaying());
  EXPECT_FLOAT_EQ(b.transform().localScale().x, 1);
}

TEST_F(FeedbackPlayerTest, StopAndSwitchingOffUndoEveryEffect) {
  SceneObject& cameraObject = rt().CreateObject("Main Camera");
  // Placed away from the origin, so that undoing the shake has to restore the camera's own
  // position and not zero.
  cameraObject.transform().SetLocalPosition({3, 4, -10});
  cameraObject.AddComponent<Camera>();
  SceneObject& star = rt().CreateObject("Star");
  auto& image = star.AddComponent<Image>();
  image.SetColor({0, 0, 1, 1});
  SceneObject& host = rt().CreateObject("Feedback");
  auto& feedback = host.AddComponent<FeedbackPlayer>();
  FeedbackStep shake;
  shake.kind = FeedbackStepKind::ShakeCamera;  // no camera set: the main camera
  shake.duration = 2;
  shake.amplitude = 1;
  shake.frequency = 3;
  // The punch, flash and shake last 2 s and the clip 0.5 s, so after three ticks (0.375 s) all
  // four are still going and none can have ended by itself.
  feedback.steps = {ClipStep(clip_, 0), PunchStep(star, 0, 2, 0.5f),
                    FlashStep(image, {1, 1, 1, 1}, 0, 2), shake};

  // Both ways run on the same objects, so the second pass also needs the first to have left them
  // as they were.
  for (bool bySwitchingOff : {false, true}) {
    const std::string how = bySwitchingOff ? "switched off" : "stopped";
    host.SetActive(true);
    feedback.Play();
    Tick(3);
    // These checks make sure that each kind of effect is really under way; without them the undo
    // checks below could pass with nothing to undo.
    ASSERT_TRUE(feedback.isPlaying());
    ASSERT_NE(star.transform().localScale().x, 1.0f);
    ASSERT_NE(cameraObject.transform().localPosition().xy(), Vec2(3, 4));
    ASSERT_EQ(audio_->nullDevice()->ActiveVoices().size(), 1u);
    if (bySwitchingOff)
      host.SetActive(false);
    else
      feedback.Stop();
    EXPECT_FALSE(feedback.isPlaying()) << how;
    EXPECT_NEAR(star.transform().localScale().x, 1, 1e-5f) << how;
    ExpectColor(image.color(), {0, 0, 1, 1}, how);
    EXPECT_NEAR(cameraObject.transform().localPosition().x, 3, 1e-5f) << how;
    EXPECT_NEAR(cameraObject.transform().localPosition().y, 4, 1e-5f) << how;
    EXPECT_FLOAT_EQ(cameraObject.transform().localPosition().z, -10) << how;
    EXPECT_TRUE(audio_->nullDevice()->ActiveVoices().empty()) << how << ": its sound stops";
  }

  // Switched off, Play is refused with a message.
  Log::Clear();
  // The last pass of the loop left the host switched off, and the log was just cleared, so the
  // message can only come from this call.
  feedback.Play();
  EXPECT_FALSE(feedback.isPlaying());
  EXPECT_TRUE(Log::Contains("FeedbackPlayer cannot play while switched off"));
}

TEST_F(FeedbackPlayerTest, TargetsDestroyedMidStepAreSkipped) {
  SceneObject& star = rt().CreateObject("Star");
  auto& image = star.AddComponent<Image>();
  auto& feedback = rt().CreateObject("Feedback").AddComponent<FeedbackPlayer>();
  feedback.steps = {PunchStep(star, 0, 1, 0.5f), FlashStep(image, {1, 0, 0, 1}, 0, 1)};
  feedback.Play();
  Tick(2);
  // Takes the object and its Image away together, so at 0.25 s of 1 s both steps lose what they
  // act on.
  rt().DestroyNow(star);
  Tick(2);
  // Steps without a target still use up their time: at 0.5 s the timeline has half a second to go.
  EXPECT_TRUE(feedback.isPlaying());
  // Stop undoes running effects, and here it must manage with both targets gone.
  feedback.Stop();
  Tick(10);
  EXPECT_FALSE(feedback.isPlaying());
}

TEST_F(FeedbackPlayerTest, StepsComeFromContent) {
  const nlohmann::json scene = R"({"objects": [
    {"name": "Star", "components": [{"type": "Image"}]},
    {"name": "Feedback", "components": [{"type": "FeedbackPlayer", "realTime": true, "steps": [
      {"kind": "PunchScale", "delay": 0.25, "duration": 0.5, "target": "Star", "punch": 0.3},
      {"kind": "FlashColor", "graphic": "Star", "color": "#FF0000", "duration": 1},
      {"kind": "ShakeCamera", "amplitude": 0.5, "frequency": 10}
    ]}]}
  ]})"_json;
  std::vector<std::unique_ptr<SceneObject>> roots;
  // Asserted, because the lines below index roots, which holds the objects in the order of the
  // scene.
  ASSERT_TRUE(SceneBuilder::BuildScene(scene, "scenes/Test.json", roots));
  SceneObject& star = rt().Adopt(std::move(roots[0]));
  SceneObject& host = rt().Adopt(std::move(roots[1]));
  auto* feedback = host.GetComponent<FeedbackPlayer>();
  ASSERT_NE(feedback, nullptr);
  EXPECT_TRUE(feedback->realTime);
  ASSERT_EQ(feedback->steps.size(), 3u);
  const FeedbackStep& punch = feedback->steps[0];
  EXPECT_EQ(punch.kind, FeedbackStepKind::PunchScale);
  EXPECT_FLOAT_EQ(punch.delay, 0.25f);
  EXPECT_FLOAT_EQ(punch.duration, 0.5f);
  EXPECT_FLOAT_EQ(punch.punch, 0.3f);
  // Content names its targets: "Star" leads to the object here, and to that object's Image for the
  // graphic of the next step.
  EXPECT_EQ(punch.target.Get(), &star);
  EXPECT_EQ(feedback->steps[1].graphic.Get(), star.GetComponent<Image>());
  EXPECT_EQ(feedback->steps[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(feedback->steps[2].kind, FeedbackStepKind::ShakeCamera);
  EXPECT_FLOAT_EQ(feedback->steps[2].duration, 0.2f) << "defaults stay";

  // One mistake per row: an unknown kind, an unknown field, a value of the wrong type and a step
  // that is not an object.
  const struct {
    const char* step;
    const char* expected;
  } bad[] = {
      {R"({"kind": "Explode"})", "expected a value of FeedbackStepKind, got 'Explode'"},
      {R"({"kind": "PunchScale", "size": 2})", "unknown feedback step field 'size'"},
      {R"({"delay": "soon"})", "steps/0/delay: expected a number"},
      {R"("PlayClip")", "expected a feedback step"},
  };
  for (const auto& b : bad) {
    // Cleared for each row, so that a message from an earlier row cannot satisfy the check.
    Log::Clear();
    // The step has to be the first element of an array, as the expected path steps/0/delay shows.
    nlohmann::json doc = {
        {"objects",
         {{{"name", "F"},
           {"components",
            {{{"type", "FeedbackPlayer"}, {"steps", {nlohmann::json::parse(b.step)}}}}}}}}};
    std::vector<std::unique_ptr<SceneObject>> out;
    // One bad step fails the whole scene; it is not just left out.
    EXPECT_FALSE(SceneBuilder::BuildScene(doc, "scenes/Bad.json", out)) << b.step;
    EXPECT_TRUE(Log::Contains(b.expected)) << "missing: " << b.expected;
  }
}

}  // namespace
