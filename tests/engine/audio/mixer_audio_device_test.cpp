// The SDL mixer device on SDL's dummy sound driver: clips decoded from
// memory, a channel per playing voice (more when all are taken), volume and
// looping applied, ended channels taken back, and Ogg sounds decoded aside.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/mixer_audio_device.h"
#include "engine/core/log.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

// Tests never reach a real sound card: SDL's dummy driver consumes the sound
// in real time, which is all these tests need.
std::unique_ptr<MixerAudioDevice> OpenDummy() {
  // SDL reads this when its audio starts, so it has to be set before Open. The final 0 keeps a
  // driver that the environment already names.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return MixerAudioDevice::Open();
}

// Puts a real mixer device under the runtime's audio service. The service owns the device; mixer_
// is a plain pointer for calling it directly, good only until TearDown replaces the device.
class MixerAudioDeviceTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    auto device = OpenDummy();
    // Skipping leaves SetUp here and the test body does not run, but TearDown still does, with
    // mixer_ null.
    if (!device) GTEST_SKIP() << "no sound output here";
    // Taken before the move below, which leaves device empty.
    mixer_ = device.get();
    AudioService::Of(rt()).SetDevice(std::move(device));
  }
  void TearDown() override {
    // Only one mixer device can be open at a time, so this one has to go before the next test
    // opens its own.
    if (mixer_) AudioService::Of(rt()).SetDevice(nullptr);
    RuntimeTest::TearDown();
  }
  // Waits (wall-clock) until the condition holds, taking back ended channels.
  template <class F>
  bool WaitFor(F condition, int milliseconds = 3000) {
    // The default allows 300 rounds of 10 ms. Update comes before the check, so the condition sees
    // what ended or finished decoding during the last sleep.
    for (int waited = 0; waited < milliseconds; waited += 10) {
      mixer_->Update(0);
      if (condition()) return true;
      SDL_Delay(10);
    }
    return false;
  }
  MixerAudioDevice* mixer_ = nullptr;
};

TEST_F(MixerAudioDeviceTest, DecodesWavAndOggFromMemoryWhileOpen) {
  EXPECT_EQ(MixerAudioDevice::Current(), mixer_);
  auto wav = AudioClip::FromBytes("sounds/a", audiotest::MakeWav(0.3, 22050));
  auto ogg = AudioClip::FromBytes("sounds/b", audiotest::OggTone());
  ASSERT_TRUE(wav);
  ASSERT_TRUE(ogg);
  EXPECT_NEAR(wav->length(), 0.3, 0.01);
  EXPECT_NEAR(ogg->length(), 0.5, 0.01);
  // Thirty bytes are fewer than the 44 of a plain WAV header, so the clip is refused when it is
  // made.
  EXPECT_FALSE(AudioClip::FromBytes("sounds/c", audiotest::MakeWav(0.1).substr(0, 30)));
}

TEST_F(MixerAudioDeviceTest, EachVoiceHasItsOwnChannelWithVolumeAndLoop) {
  auto clip = AudioClip::FromBytes("sounds/a", audiotest::MakeWav(0.05));
  ASSERT_TRUE(clip);
  std::vector<VoiceId> voices;
  // Looping keeps these 0.05 s sounds from ending while they are counted. Twenty is more than the
  // 8 channels SDL_mixer sets up by default.
  for (int i = 0; i < 20; ++i)
    voices.push_back(mixer_->Play({clip.get(), 0.5f, /*loop=*/true, "Loop" + std::to_string(i)}));
  EXPECT_GE(mixer_->channelCount(), 20) << "more channels when every one is taken";
  EXPECT_EQ(mixer_->busyChannels(), 20);
  // A volume of -1 asks without changing anything. SDL_mixer's full volume is 128, so 0.5 gives 64
  // and the 0.25 set below gives 32.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  mixer_->SetVolume(voices[0], 0.25f);
  EXPECT_EQ(Mix_Volume(0, -1), 32);
  mixer_->Stop(voices[0]);
  EXPECT_FALSE(mixer_->IsActive(voices[0]));
  // Stop gives the channel back at once, with no Update in between.
  EXPECT_EQ(mixer_->busyChannels(), 19);

  VoiceId once = mixer_->Play({clip.get(), 1.0f, false, "Once"});
  EXPECT_TRUE(mixer_->IsActive(once));
  EXPECT_TRUE(WaitFor([&] { return !mixer_->IsActive(once); })) << "a short sound ends";
  EXPECT_TRUE(mixer_->IsActive(voices[1])) << "looped sounds go on";
  mixer_->StopAll();
  EXPECT_EQ(mixer_->busyChannels(), 0);
}

TEST_F(MixerAudioDeviceTest, PlayersDriveTheMixerAndAClipLoadedEarlierIsDecodedWhenPlayed) {
  // Made before the device opened in a real run: no decoded sound yet.
  auto clip = std::make_shared<AudioClip>("sounds/late", audiotest::MakeWav(0.2), 0.2);
  auto& player = rt().CreateObject("P").AddComponent<AudioPlayer>();
  player.SetClip(clip);
  // The clip was constructed directly rather than through FromBytes, so it is this call that has
  // to get it decoded.
  player.Play();
  EXPECT_TRUE(player.isPlaying());
  player.Pause();
  EXPECT_TRUE(player.isPaused());
  player.UnPause();
  // The clip is not looped, so it runs out by itself after 0.2 s of sound.
  EXPECT_TRUE(WaitFor([&] { return !player.isPlaying(); }));
  EXPECT_EQ(mixer_->busyChannels(), 0);
}

TEST_F(MixerAudioDeviceTest, AnOggSoundPlayedBeforeItIsDecodedStartsOnceItIs) {
  auto music = AudioClip::FromBytes("sounds/music", audiotest::OggTone());
  auto stopped = AudioClip::FromBytes("sounds/stopped", audiotest::OggTone());
  ASSERT_TRUE(music && stopped);
  VoiceId voice = mixer_->Play({music.get(), 0.5f, /*loop=*/true, "Music"});
  // The voice has no channel yet. The pause and the volume have to be kept with it and applied
  // when it gets one.
  mixer_->Pause(voice);
  mixer_->SetVolume(voice, 0.25f);
  VoiceId gone = mixer_->Play({stopped.get(), 1.0f, true, "Stopped"});
  // Stopped while still waiting: its decoded sound must not start later, which is why one busy
  // channel, not two, is expected below.
  mixer_->Stop(gone);
  EXPECT_TRUE(mixer_->IsActive(voice)) << "it will play";
  EXPECT_FALSE(mixer_->IsActive(gone));
  // Fatal, since the checks after it look at channel 0 directly.
  ASSERT_TRUE(WaitFor([&] { return mixer_->busyChannels() == 1; })) << "on a channel once decoded";
  EXPECT_EQ(Mix_Volume(0, -1), 32) << "with the volume it was given meanwhile";
  EXPECT_EQ(Mix_Paused(0), 1) << "and paused, as it was asked";
  mixer_->Resume(voice);
  EXPECT_TRUE(mixer_->IsActive(voice));

  // Damaged past its header: it is reported, and stays silent.
  std::string damaged = audiotest::OggTone();
  // The first 120 bytes stay whole, then everything up to the middle is overwritten. The cast
  // keeps the low byte: at 120 the product is 840, which leaves 72.
  for (std::size_t i = 120; i < damaged.size() / 2; ++i) damaged[i] = static_cast<char>(i * 7);
  auto broken = AudioClip::FromBytes("sounds/broken", damaged);
  ASSERT_TRUE(broken) << "its header still reads";
  VoiceId silent = mixer_->Play({broken.get(), 1.0f, true, "Broken"});
  // The voice is looped and nobody stops it, so it can become inactive only because decoding
  // failed.
  EXPECT_TRUE(WaitFor([&] { return !mixer_->IsActive(silent); }));
  EXPECT_TRUE(Log::Contains("The sound 'sounds/broken' cannot be decoded"));
}

// Uses no fixture: the device is held here and never handed to an audio service, so reset alone
// closes it.
TEST(MixerAudioDeviceOpen, OnlyOneDeviceAtATime) {
  auto first = OpenDummy();
  if (!first) GTEST_SKIP() << "no sound output here";
  EXPECT_FALSE(MixerAudioDevice::Open());
  EXPECT_TRUE(Log::Contains("The sound output is already open"));
  first.reset();
  EXPECT_EQ(MixerAudioDevice::Current(), nullptr);
  // The device opened here is a temporary, closed again at the end of the statement, so none stays
  // open for later tests.
  EXPECT_TRUE(MixerAudioDevice::Open()) << "opens again once closed";
}

}  // namespace
