/*
 * Plays a clip through the audio service's device and remembers the resulting voice together with
 * the device generation it belongs to. Later calls reach that voice through VoiceDevice, which
 * yields nothing once the device has been replaced. Volume and mute are kept here and pushed to a
 * live voice, while looping is handed over only in Play.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace engine {

void AudioPlayer::Describe(ComponentType<AudioPlayer>& type) {
  type.Name("AudioPlayer")
      .Field("clip", &AudioPlayer::clip_)
      .Field("volume", &AudioPlayer::volume_)
      .Field("loop", &AudioPlayer::loop_)
      .Field("mute", &AudioPlayer::mute_)
      .Field("playOnStart", &AudioPlayer::playOnStart_)
      .Operation("Play", &AudioPlayer::Play)
      .Operation("Stop", &AudioPlayer::Stop)
      .Operation("Pause", &AudioPlayer::Pause)
      .Operation("UnPause", &AudioPlayer::UnPause)
      .Operation("SetVolume", &AudioPlayer::SetVolume)
      .Operation("SetMute", &AudioPlayer::SetMute);
}

AudioPlayer::~AudioPlayer() {
  // Normally stopped when switched off; this covers teardown without callbacks.
  if (AudioDevice* device = VoiceDevice()) device->Stop(voice_);
}

AudioDevice* AudioPlayer::VoiceDevice() const {
  if (voice_ == 0) return nullptr;
  AudioService* service = AudioService::Find();
  // Voice numbers mean something only to the device that issued them, so a changed generation
  // makes the stored voice dead.
  if (!service || service->deviceGeneration() != generation_) return nullptr;
  return &service->device();
}

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // While muted only the stored volume changes; SetMute(false) later sends it to the voice.
  if (AudioDevice* device = VoiceDevice(); device && !mute_) device->SetVolume(voice_, volume_);
}

void AudioPlayer::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  if (AudioDevice* device = VoiceDevice()) device->SetVolume(voice_, EffectiveVolume());
}

void AudioPlayer::Play() {
  if (!clip_) {
    Log::Warning("AudioPlayer has no clip to play", this);
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warning("AudioPlayer cannot play '" + clip_->name() + "' while switched off", this);
    return;
  }
  // Ends the old voice and clears paused_, so the new sound does not begin marked as paused.
  Stop();
  AudioService& service = AudioService::Of(Runtime::Current());
  // A device that cannot play returns 0, which the other methods treat as no voice.
  voice_ = service.device().Play({clip_.get(), EffectiveVolume(), loop_, object().Path()});
  generation_ = service.deviceGeneration();
}

void AudioPlayer::Stop() {
  if (AudioDevice* device = VoiceDevice()) device->Stop(voice_);
  // Cleared even when the device is gone, so no stale voice or pause mark remains.
  voice_ = 0;
  paused_ = false;
}

void AudioPlayer::Pause() {
  AudioDevice* device = VoiceDevice();
  // A sound that has already ended is not marked as paused.
  if (!device || paused_ || !device->IsActive(voice_)) return;
  device->Pause(voice_);
  paused_ = true;
}

void AudioPlayer::UnPause() {
  AudioDevice* device = VoiceDevice();
  if (!device || !paused_) return;
  device->Resume(voice_);
  paused_ = false;
}

bool AudioPlayer::isPlaying() const {
  AudioDevice* device = VoiceDevice();
  // Asks the device because voice_ keeps its number after a sound ends by itself.
  return device && !paused_ && device->IsActive(voice_);
}

bool AudioPlayer::isPaused() const {
  AudioDevice* device = VoiceDevice();
  return device && paused_ && device->IsActive(voice_);
}

void AudioPlayer::OnStart() {
  if (playOnStart_) Play();
}

void AudioPlayer::OnSwitchOff() {
  Stop();
}

}  // namespace engine
