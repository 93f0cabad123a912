// The rig's animation state: setting by name (the name playing keeps
// running), queueing, cross-fades, events, time scales and the pose it writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/rig.h"
#include "engine/anim/rig_animation_state.h"
#include "engine/content/load_context.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "tests/engine/anim/rig_fixture.h"

using namespace engine;

namespace {

class RigAnimationStateTest : public testsupport::RigContentTest {
 protected:
  void SetUp() override {
    RigContentTest::SetUp();
    rig_ = Resources::Load<Rig>("rigs/test");
    ASSERT_NE(rig_, nullptr);
    state_ = std::make_unique<RigAnimationState>(rig_);
    state_->defaultMix = 0;
  }
  // Small steps, like frames.
  void Play(float seconds) {
    for (float t = 0; t < seconds - 1e-6f; t += 0.05f) state_->Update(0.05f);
  }
  RigPose Pose() const {
    RigPose pose;
    state_->Apply(pose);
    return pose;
  }
  float TrackTime(int track = 0) const {
    const TrackEntry* e = state_->GetCurrent(track);
    return e ? e->trackTime : -1;
  }
  std::shared_ptr<Rig> rig_;
  std::unique_ptr<RigAnimationState> state_;
};

TEST_F(RigAnimationStateTest, SettingTheNamePlayingKeepsItRunning) {
  ASSERT_TRUE(state_->SetAnimation(0, "idle", true));
  Play(0.4f);
  EXPECT_NEAR(TrackTime(), 0.4f, 1e-4);
  const TrackEntry* before = state_->GetCurrent(0);
  EXPECT_TRUE(state_->SetAnimation(0, "idle", true));
  EXPECT_EQ(state_->GetCurrent(0), before);
  EXPECT_NEAR(TrackTime(), 0.4f, 1e-4);
  Play(0.2f);
  EXPECT_NEAR(TrackTime(), 0.6f, 1e-4);
  // Another name starts from its beginning.
  state_->SetAnimation(0, "wave", true);
  EXPECT_EQ(state_->CurrentName(0), "wave");
  EXPECT_EQ(TrackTime(), 0);
  // A play that has ended starts again when set again.
  state_->SetAnimation(0, "throw", false);
  Play(1.2f);
  EXPECT_TRUE(state_->GetCurrent(0)->complete());
  state_->SetAnimation(0, "throw", false);
  EXPECT_EQ(TrackTime(), 0);
}

TEST_F(RigAnimationStateTest, AnUnknownNameIsLoggedAndKeepsWhatPlays) {
  state_->SetAnimation(0, "idle", true);
  Play(0.3f);
  Log::Clear();
  EXPECT_FALSE(state_->SetAnimation(0, "dance", true));
  EXPECT_FALSE(state_->AddAnimation(0, "dance", true));
  EXPECT_EQ(Log::Count("there is no animation named 'dance' in the rig 'test'"), 2);
  EXPECT_EQ(state_->CurrentName(0), "idle");
  EXPECT_NEAR(TrackTime(), 0.3f, 1e-4);
  EXPECT_FALSE(state_->SetAnimation(-1, "idle", true));
  EXPECT_FALSE(state_->SetAnimation(99, "idle", true));
  EXPECT_TRUE(Log::Contains("there is no track 99"));
  EXPECT_EQ(state_->CurrentName(5), "");
}

TEST_F(RigAnimationStateTest, QueuedAnimationsFollowAPlayOrALoop) {
  // After a play: the next starts with the time left over.
  state_->SetAnimation(0, "throw", false);
  state_->AddAnimation(0, "idle", true);
  state_->Update(0.9f);
  EXPECT_EQ(state_->CurrentName(0), "throw");
  state_->Update(0.2f);
  EXPECT_EQ(state_->CurrentName(0), "idle");
  EXPECT_NEAR(TrackTime(), 0.1f, 1e-4);
  // After a loop: at the end of the loop playing, not before.
  state_->AddAnimation(0, "wave", true);
  state_->Update(0.5f);
  EXPECT_EQ(state_->CurrentName(0), "idle");
  state_->Update(0.5f);
  EXPECT_EQ(state_->CurrentName(0), "wave");
  EXPECT_NEAR(TrackTime(), 0.1f, 1e-4);
  // With a delay: that many seconds after the one before started.
  state_->AddAnimation(0, "idle", true, 0.5f);
  state_->Update(0.3f);
  EXPECT_EQ(state_->CurrentName(0), "wave");
  state_->Update(0.3f);
  EXPECT_EQ(state_->CurrentName(0), "idle");
  // On an empty track a queued animation plays at once; setting drops the queue.
  state_->AddAnimation(1, "wave", false);
  EXPECT_EQ(state_->CurrentName(1), "wave");
  state_->AddAnimation(1, "idle", true);
  state_->SetAnimation(1, "throw", false);
  state_->Update(3);
  EXPECT_EQ(state_->CurrentName(1), "throw");
  // One long step runs through every queued entry it covers.
  state_->SetAnimation(2, "throw", false);
  state_->AddAnimation(2, "wave", false);
  state_->AddAnimation(2, "idle", true);
  state_->Update(3.5f);
  EXPECT_EQ(state_->CurrentName(2), "idle");
  EXPECT_NEAR(TrackTime(2), 0.5f, 1e-4);
}

TEST_F(RigAnimationStateTest, EventsAndCompletionsFireOncePerPlay) {
  std::vector<std::string> heard;
  state_->onEvent = [&](int track, const std::string& e) {
    heard.push_back(std::to_string(track) + ":" + e);
  };
  state_->onComplete = [&](int track, const std::string& a) {
    heard.push_back(std::to_string(track) + " done " + a);
  };
  state_->SetAnimation(2, "throw", true);
  Play(0.45f);
  EXPECT_TRUE(heard.empty());
  Play(0.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"2:release"}));
  Play(1.0f);  // round the loop once more
  EXPECT_EQ(heard, (std::vector<std::string>{"2:release", "2 done throw", "2:release"}));
  // One long step over two loops hears both.
  heard.clear();
  state_->Update(2);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"2 done throw", "2:release", "2 done throw", "2:release"}));
  // A callback may change the tracks.
  heard.clear();
  state_->onEvent = [&](int, const std::string&) { state_->SetAnimation(2, "idle", true); };
  state_->Update(1);
  EXPECT_EQ(state_->CurrentName(2), "idle");
}

// A loop far shorter than a frame once added a completion per loop until
// memory ran out: it lasts a millisecond at least, and one step fires the
// events of a few loops, however long the step.
TEST_F(RigAnimationStateTest, ShortLoopsAndLongStepsFireABoundedNumberOfEvents) {
  const struct {
    const char* duration;
    float step;
    float lasts;
  } cases[] = {
      {"1e-30", 1.0f / 60, kShortestRigAnimation},
      {"1e-6", 1.0f / 60, kShortestRigAnimation},
      {"1", 1e7f, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.duration);
    Log::Clear();
    LoadContext context("rigs/short.rig.json");
    std::shared_ptr<Rig> rig = Rig::Parse(
        std::string(R"({"bones": [{"name": "root"}], "animations": {"spin": {"duration": )") +
            c.duration + R"(, "events": [{"time": 0, "name": "tick"}]}}})",
        "rigs/short", context);
    ASSERT_NE(rig, nullptr);
    EXPECT_FLOAT_EQ(rig->FindAnimation("spin")->duration, c.lasts);
    const bool clamped = Log::Contains(
        "rigs/short.rig.json: at /animations/spin/duration: expected a duration of at least 1 ms");
    EXPECT_EQ(clamped, c.lasts == kShortestRigAnimation);
    RigAnimationState state(rig);
    int heard = 0;
    state.onEvent = [&](int, const std::string&) { ++heard; };
    state.onComplete = [&](int, const std::string&) { ++heard; };
    state.SetAnimation(0, "spin", true);
    for (int frame = 0; frame < 600; ++frame) {
      heard = 0;
      state.Update(c.step);
      EXPECT_LE(heard, 32) << "frame " << frame;
    }
  }
}

TEST_F(RigAnimationStateTest, PosesKeysOverTheRestPoseWithSteppedKeysAndPictureSwaps) {
  state_->SetAnimation(0, "throw", false);
  state_->Update(0.49f);
  RigPose pose = Pose();
  EXPECT_NEAR(pose.bones[2].rotation, 90, 1e-4);  // stepped: still the first key
  EXPECT_EQ(pose.slots[1].attachment, 0);         // hand with the ball
  state_->Update(0.02f);
  pose = Pose();
  EXPECT_NEAR(pose.bones[2].rotation, 0, 1e-4);  // rest 90 + key -90
  EXPECT_EQ(pose.slots[1].attachment, 1);        // the ball has left the hand
  // Clearing the tracks goes back to rest.
  state_->ClearTracks();
  pose = Pose();
  EXPECT_NEAR(pose.bones[2].rotation, 90, 1e-4);
  EXPECT_EQ(pose.slots[1].attachment, 0);
}

TEST_F(RigAnimationStateTest, CrossFadesBetweenAnimations) {
  state_->defaultMix = 0.2f;
  state_->SetAnimation(0, "wave", true);
  state_->Update(2);  // wave holds the arm at +90 at its end... and loops to 0
  state_->Update(1);  // 1 s into the loop: +45
  EXPECT_NEAR(Pose().bones[2].rotation, 135, 1e-3);
  state_->SetAnimation(0, "idle", true);  // idle leaves the arm at rest (90)
  EXPECT_EQ(state_->GetCurrent(0)->mixDuration, 0.2f);
  state_->Update(0.1f);  // halfway: wave went on to 1.1 s (139.5), idle has it at 90
  EXPECT_NEAR(Pose().bones[2].rotation, (139.5f + 90) / 2, 1e-2);
  state_->Update(0.15f);
  EXPECT_NEAR(Pose().bones[2].rotation, 90, 1e-3);
  // A mix of a pair overrides the default; 0 switches at once.
  state_->SetMix("idle", "wave", 0);
  state_->SetAnimation(0, "wave", true);
  EXPECT_NEAR(Pose().bones[2].rotation, 90, 1e-3);
  EXPECT_EQ(state_->MixFor("wave", "idle"), 0.2f);
  // Clearing a track fades it out to the pose below.
  state_->Update(1);
  state_->ClearTrack(0);
  EXPECT_EQ(state_->CurrentName(0), "");
  EXPECT_GT(Pose().bones[2].rotation, 100);
  state_->Update(0.3f);
  EXPECT_NEAR(Pose().bones[2].rotation, 90, 1e-3);
}

TEST_F(RigAnimationStateTest, HigherTracksSetOnlyWhatTheyKeyAndTimeScalesMultiply) {
  state_->SetAnimation(0, "idle", true);
  state_->SetAnimation(1, "wave", true);
  state_->Update(0.5f);
  RigPose pose = Pose();
  EXPECT_NEAR(pose.bones[1].y, 110, 1e-3);           // idle on track 0 bobs the body
  EXPECT_NEAR(pose.bones[2].rotation, 112.5, 1e-3);  // wave on track 1 turns the arm
  state_->timeScale = 0.5f;
  state_->Update(0.5f);
  EXPECT_NEAR(TrackTime(0), 0.75f, 1e-4);
  state_->timeScale = 0;
  state_->Update(1);
  EXPECT_NEAR(TrackTime(0), 0.75f, 1e-4);
}

}  // namespace
