// The start of a scene: a random music of the scene, looped on the music
// channel (waiting for the audio manager in the first scene), time scale back
// to 1 and the start actions; nothing of it without a music.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "game/audio/si_audio_manger.h"
#include "game/core/game_start.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/runtime_fixture.h"

using Core::_GameStart;
using Storybook::SI_AudioManger;

namespace {

// Drives the scene-start component through real frames and reads the outcome from the null audio
// device, whose play log keeps object path, clip, loop flag and volume. AddStart fills in the
// music list and the listener before the next frame, so both are in place when the component
// starts. AddManager brings in the audio channels, and whether it comes before or after AddStart
// decides if the music plays at once or has to wait for them.
class GameStartTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt().CreateObject("Main Camera").AddComponent<engine::Camera>();
    calm_ = engine::AudioClip::FromBytes("sounds/calm", audiotest::MakeWav(2.0));
    lively_ = engine::AudioClip::FromBytes("sounds/lively", audiotest::MakeWav(2.0));
  }
  engine::NullAudioDevice& device() { return *engine::AudioService::Of(rt()).nullDevice(); }
  void AddManager() { rt().CreateObject("Audio").AddComponent<SI_AudioManger>(); }
  _GameStart& AddStart(std::vector<std::shared_ptr<engine::AudioClip>> musics) {
    auto& start = rt().CreateObject("GameStart").AddComponent<_GameStart>();
    start.Musics = std::move(musics);
    // Counts runs instead of setting a flag, so start actions repeated when the manager arrives
    // later would show up as 2.
    start.StartEvents.AddListener([this] { ++startActions_; });
    return start;
  }
  std::shared_ptr<engine::AudioClip> calm_, lively_;
  int startActions_ = 0;
};

TEST_F(GameStartTest, WithoutMusicOnlyAMessage) {
  rt().time().SetTimeScale(0);  // the previous scene was left paused
  AddStart({});
  Frames(1);
  EXPECT_TRUE(engine::Log::Contains("Não existe musica em _GameStart"));
  EXPECT_EQ(rt().time().timeScale(), 0) << "the time scale stays as it was";
  EXPECT_EQ(startActions_, 0);
}

TEST_F(GameStartTest, PlaysALoopedMusicOnTheExistingMusicChannel) {
  AddManager();
  // The manager gets its own frame so that the music channel exists before the start runs;
  // otherwise this would be the waiting case.
  Frames(1);
  ASSERT_TRUE(SI_AudioManger::_Musica);
  // Moved away from 1 so that the check below passes only if the start resets it.
  rt().time().SetTimeScale(0);
  AddStart({calm_});
  Frames(1);
  ASSERT_EQ(device().plays().size(), 1u);
  const auto& play = device().plays()[0];
  EXPECT_EQ(play.objectPath, "SoundParent/Musica");
  EXPECT_EQ(play.clipName, "calm");
  EXPECT_TRUE(play.loop);
  EXPECT_FLOAT_EQ(play.volume, 0.5f);
  EXPECT_EQ(rt().time().timeScale(), 1);
  EXPECT_EQ(startActions_, 1);
}

TEST_F(GameStartTest, InTheFirstSceneTheMusicWaitsForTheChannelsButNothingElseWaits) {
  AddStart({calm_});
  Frames(1);
  EXPECT_TRUE(device().plays().empty());
  EXPECT_EQ(rt().time().timeScale(), 1);
  EXPECT_EQ(startActions_, 1) << "the start actions run at once";
  // The start already ran a frame ago, so a play seen after this can only come from the request
  // that was waiting.
  AddManager();
  Frames(1);
  ASSERT_EQ(device().plays().size(), 1u);
  EXPECT_EQ(device().plays()[0].objectPath, "SoundParent/Musica");
  EXPECT_TRUE(device().plays()[0].loop);
  EXPECT_EQ(startActions_, 1);
}

TEST_F(GameStartTest, AStartSwitchedOffBeforeTheManagerStartsPlaysNothingLater) {
  _GameStart& start = AddStart({calm_});
  Frames(1);
  start.object().SetActive(false);
  AddManager();
  Frames(1);
  EXPECT_TRUE(SI_AudioManger::_Musica);
  EXPECT_TRUE(device().plays().empty());
  EXPECT_EQ(SI_AudioManger::DoWhenLoaded.size(), 0u);
}

TEST_F(GameStartTest, PicksAmongTheMusicsAtRandom) {
  AddManager();
  Frames(1);
  // The fixed seed makes the 30 picks repeatable. With two equally likely clips, missing one of
  // them would have a chance of 2 / 2^30.
  engine::Random::Seed(7);
  std::set<std::string> picked;
  for (int i = 0; i < 30; ++i) {
    _GameStart& start = AddStart({calm_, lively_});
    Frames(1);
    picked.insert(device().plays().back().clipName);
    rt().DestroyNow(start.object());
  }
  EXPECT_EQ(picked, (std::set<std::string>{"calm", "lively"}));
  EXPECT_EQ(device().ActiveVoices().size(), 1u) << "each music replaces the one before";
}

}  // namespace
