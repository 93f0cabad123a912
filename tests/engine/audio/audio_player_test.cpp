// Audio players on the null device: what played where at what volume, how
// long a sound lasts in real time, pause, stop, mute, and sounds ending with
// their object.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

// Drives players through a runtime whose device only notes what it is asked to play, then compares
// each player's own state with the device's records. Outside the content test, players mostly come
// from MakePlayer and share the one-second clip in oneSecond_. Play, SetVolume and Stop reach the
// device at once, but a sound ends only as frames are stepped, and a destroyed object goes only at
// the end of a frame. Tests therefore count frames, sixty to the second, and never wait on the
// wall clock.
class AudioPlayerTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    oneSecond_ = AudioClip::FromBytes("sounds/one", audiotest::MakeWav(1.0));
    // A fatal failure in SetUp keeps gtest from running the test body, so no test starts with an
    // empty clip.
    ASSERT_TRUE(oneSecond_);
  }
  // Looked up on each call rather than kept, because one test replaces the device halfway and must
  // then read the new one's records.
  NullAudioDevice& device() { return *AudioService::Of(rt()).nullDevice(); }
  // With no parent the object is a root, so its recorded path is just its name. The runtime owns
  // the object, so the returned reference ends with it.
  AudioPlayer& MakePlayer(const std::string& name, SceneObject* parent = nullptr) {
    auto& player = rt().CreateObject(name, parent).AddComponent<AudioPlayer>();
    player.SetClip(oneSecond_);
    return player;
  }
  std::shared_ptr<AudioClip> oneSecond_;
};

TEST_F(AudioPlayerTest, PlayIsRecordedWithPathClipVolumeAndLoop) {
  SceneObject& parent = rt().CreateObject("Sound");
  AudioPlayer& player = MakePlayer("Music", &parent);
  player.SetVolume(0.4f);
  player.SetLoop(true);
  player.Play();
  // Fatal, because the next line indexes the first record.
  ASSERT_EQ(device().plays().size(), 1u);
  const auto& play = device().plays()[0];
  // The path joins the names from the root down, while the clip name is the last part of
  // "sounds/one".
  EXPECT_EQ(play.objectPath, "Sound/Music");
  EXPECT_EQ(play.clipName, "one");
  EXPECT_FLOAT_EQ(play.volume, 0.4f);
  EXPECT_TRUE(play.loop);
  EXPECT_TRUE(player.isPlaying());
}

TEST_F(AudioPlayerTest, ASoundLastsItsLengthInRealTimeUnlessLooped) {
  AudioPlayer& once = MakePlayer("Once");
  AudioPlayer& looped = MakePlayer("Looped");
  looped.SetLoop(true);
  rt().time().SetTimeScale(0);  // sound does not stop with the game's clock
  once.Play();
  looped.Play();
  // The clip lasts 60 frames: after 59 it has one frame left, and the next one ends it.
  Frames(59);
  EXPECT_TRUE(once.isPlaying());
  Frames(1);
  EXPECT_FALSE(once.isPlaying()) << "ends after one second of real time";
  Seconds(5);
  EXPECT_TRUE(looped.isPlaying());
  // Only the looped voice is left; the finished one no longer counts as active.
  EXPECT_EQ(device().ActiveVoices().size(), 1u);
}

TEST_F(AudioPlayerTest, PauseHoldsThePlaceAndPlayStartsOverFromTheBeginning) {
  AudioPlayer& player = MakePlayer("P");
  player.Play();
  // Half of the clip is heard before the pause, so 30 frames remain after it: 29 that still sound
  // and one that ends it.
  Frames(30);
  player.Pause();
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(player.isPaused());
  Seconds(3);
  player.UnPause();
  EXPECT_TRUE(player.isPlaying());
  Frames(29);
  EXPECT_TRUE(player.isPlaying()) << "the paused time does not count";
  Frames(1);
  EXPECT_FALSE(player.isPlaying());

  player.Play();
  Frames(45);
  player.Play();  // from the start again
  // The two stretches add up to 90 frames, more than the clip's 60. The player can still be
  // sounding only because the second Play began again at zero, which leaves 15 frames to go.
  Frames(45);
  EXPECT_TRUE(player.isPlaying());
  // One play at the top and two after it; going on from a pause adds no record.
  EXPECT_EQ(device().plays().size(), 3u);
  EXPECT_EQ(device().ActiveVoices().size(), 1u) << "a player sounds one clip at a time";
  player.Stop();
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(device().ActiveVoices().empty());
  player.UnPause();  // nothing to go on with
  EXPECT_FALSE(player.isPlaying());
}

TEST_F(AudioPlayerTest, VolumeAndMuteReachThePlayingSound) {
  AudioPlayer& player = MakePlayer("P");
  player.SetVolume(0.5f);  // before playing: nothing to record
  player.Play();
  player.SetVolume(0.3f);
  player.SetMute(true);
  player.SetVolume(0.2f);  // muted: the sound stays silent
  player.SetMute(false);
  player.SetVolume(7);  // clamped
  std::vector<float> heard;
  for (const auto& change : device().volumeChanges()) heard.push_back(change.volume);
  // Five calls follow Play but only four are recorded, as the 0.2 set while muted is held back.
  // Muting sends 0, unmuting sends the held 0.2, and 7 is cut to 1.
  EXPECT_EQ(heard, (std::vector<float>{0.3f, 0.0f, 0.2f, 1.0f}));
  EXPECT_EQ(device().volumeChanges()[0].objectPath, "P");
  // The voice id in the play record leads to the live voice, which must agree with the last
  // change. No frame has passed, so the clip cannot have ended.
  EXPECT_FLOAT_EQ(device().FindVoice(device().plays()[0].voice)->volume, 1.0f);

  player.SetMute(true);
  player.Play();
  EXPECT_FLOAT_EQ(device().plays().back().volume, 0.0f) << "a muted player starts silent";
}

TEST_F(AudioPlayerTest, SwitchingOffOrDestroyingTheObjectStopsItsSound) {
  AudioPlayer& switched = MakePlayer("Switched");
  AudioPlayer& destroyed = MakePlayer("Destroyed");
  AudioPlayer& child = MakePlayer("Child", &rt().CreateObject("Parent"));
  switched.Play();
  destroyed.Play();
  child.Play();
  ASSERT_EQ(device().ActiveVoices().size(), 3u);
  switched.object().SetActive(false);
  rt().Destroy(destroyed.object());
  // The child is not destroyed itself; its sound has to end because its parent goes.
  rt().Destroy(*rt().FindObject("Parent"));
  // Switching off acts at once, so three voices become two, while both destroyed objects still
  // sound until the frame ends.
  EXPECT_EQ(device().ActiveVoices().size(), 2u);
  Frames(1);  // destroyed at the end of the frame
  EXPECT_TRUE(device().ActiveVoices().empty());
  switched.object().SetActive(true);
  EXPECT_FALSE(switched.isPlaying()) << "switching on again does not resume";
}

TEST_F(AudioPlayerTest, NothingPlaysWithoutAClipOrOnASwitchedOffObject) {
  auto& bare = rt().CreateObject("Bare").AddComponent<AudioPlayer>();
  bare.Play();
  EXPECT_TRUE(Log::Contains("AudioPlayer has no clip to play"));
  AudioPlayer& off = MakePlayer("Off");
  // This switches off the component alone; its object stays active.
  off.SetEnabled(false);
  off.Play();
  EXPECT_TRUE(Log::Contains("cannot play 'one' while switched off"));
  EXPECT_TRUE(device().plays().empty());
  EXPECT_FALSE(bare.isPlaying());
}

TEST_F(AudioPlayerTest, ANewDeviceEndsTheOldDevicesSounds) {
  AudioPlayer& player = MakePlayer("P");
  // Looped, so the sound could not have ended by itself when the device is replaced.
  player.SetLoop(true);
  player.Play();
  // Passing null installs a new null device, which the device() calls below then reach.
  AudioService::Of(rt()).SetDevice(nullptr);
  EXPECT_FALSE(player.isPlaying());
  player.Stop();  // harmless on a voice of the old device
  player.Play();
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(device().plays().size(), 1u) << "the fresh null device has its own records";
}

TEST_F(AudioPlayerTest, ContentSetsThePlayersFieldsAndTheListener) {
  auto root = testsupport::MakeTempFolder("storybook-audio-scene");
  Resources::Mount(std::make_shared<DiskFileSystem>(root));
  audiotest::WriteFile(root / "sounds/theme.wav", audiotest::MakeWav(0.2));
  audiotest::WriteFile(root / "scenes/build.json", R"({"scenes": ["Room"]})");
  audiotest::WriteFile(root / "scenes/Room.json", R"({"objects": [
    {"name": "Camera", "components": [{"type": "AudioListener"}]},
    {"name": "Radio", "components": [{"type": "AudioPlayer", "clip": "sounds/theme",
      "volume": 0.25, "loop": true, "mute": false, "playOnStart": true}]},
    {"name": "Quiet", "components": [{"type": "AudioPlayer", "clip": "sounds/theme"}]}
  ]})");
  rt().SetSceneSource(std::make_unique<ContentSceneSource>());
  // LoadScene only asks for the scene; ApplyPendingLoad puts it in place, and is skipped if the
  // request is refused.
  ASSERT_TRUE(rt().LoadScene("Room") && rt().ApplyPendingLoad());
  // The player marked to play on start needs a frame to run before its sound is recorded.
  Frames(1);
  ASSERT_EQ(device().plays().size(), 1u) << "only the player marked to play on start";
  EXPECT_EQ(device().plays()[0].objectPath, "Radio");
  EXPECT_EQ(device().plays()[0].clipName, "theme");
  EXPECT_FLOAT_EQ(device().plays()[0].volume, 0.25f);
  EXPECT_TRUE(device().plays()[0].loop);
  ASSERT_NE(AudioListener::Current(), nullptr);
  EXPECT_EQ(AudioListener::Current()->object().name(), "Camera");
  // Unmounted first, so that nothing reads from the folder once it is deleted.
  Resources::Mount(nullptr);
  std::filesystem::remove_all(root);
}

}  // namespace
