/*
 * Mixes the voices of the null device into one growing mono track. The base class numbers the
 * voices and decides when they end; `sounding_` adds the decoded samples and read position of each
 * voice that could be decoded. Update extends the track by the frame's time, so plays, pauses and
 * volume changes take effect from the next Update on.
 */
#include "engine/audio/mixdown_audio_device.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"

namespace engine {

MixdownAudioDevice::MixdownAudioDevice(std::function<double()> clock)
    : NullAudioDevice(std::move(clock)) {
  mix_.sampleRate = kSampleRate;
}

std::shared_ptr<const PcmSound> MixdownAudioDevice::Decoded(const AudioClip& clip) {
  auto it = decoded_.find(clip.id());
  if (it != decoded_.end()) return it->second;
  std::shared_ptr<const PcmSound> sound;
  if (auto pcm = DecodeSound(clip.bytes(), kSampleRate))
    sound = std::make_shared<const PcmSound>(std::move(*pcm));
  else
    Log::Error("The sound '" + clip.path() + "' cannot be decoded for the mixdown");
  // A failed decode is kept as null: the error is logged once per clip, and its voices live on in
  // the base class, silent in the mix.
  decoded_[clip.id()] = sound;
  return sound;
}

VoiceId MixdownAudioDevice::Play(const PlayRequest& request) {
  VoiceId voice = NullAudioDevice::Play(request);
  if (voice == 0) return 0;
  if (auto sound = Decoded(*request.clip))
    sounding_[voice] = Sounding{sound, 0, request.volume, request.loop, false};
  return voice;
}

void MixdownAudioDevice::Stop(VoiceId voice) {
  NullAudioDevice::Stop(voice);
  sounding_.erase(voice);
}

void MixdownAudioDevice::Pause(VoiceId voice) {
  NullAudioDevice::Pause(voice);
  if (auto it = sounding_.find(voice); it != sounding_.end()) it->second.paused = true;
}

void MixdownAudioDevice::Resume(VoiceId voice) {
  NullAudioDevice::Resume(voice);
  if (auto it = sounding_.find(voice); it != sounding_.end()) it->second.paused = false;
}

void MixdownAudioDevice::SetVolume(VoiceId voice, float volume) {
  NullAudioDevice::SetVolume(voice, volume);
  if (auto it = sounding_.find(voice); it != sounding_.end()) it->second.volume = volume;
}

void MixdownAudioDevice::StopAll() {
  NullAudioDevice::StopAll();
  sounding_.clear();
}

void MixdownAudioDevice::Update(double realSeconds) {
  mixedSeconds_ += realSeconds;
  // The total time is rounded, not each frame, so errors do not add up: frames of 0.016 s end at
  // samples 353, 706 and 1058, not 1059.
  auto until = static_cast<std::size_t>(std::llround(mixedSeconds_ * kSampleRate));
  std::size_t from = mix_.samples.size();
  if (until > from) {
    mix_.samples.resize(until, 0.0f);
    for (auto& [voice, s] : sounding_) {
      if (s.paused) continue;
      const std::vector<float>& source = s.sound->samples;
      for (std::size_t i = from; i < until && !source.empty(); ++i) {
        if (s.at >= source.size()) {
          if (!s.loop) break;
          // A loop wraps inside the frame, leaving no gap before the next sample.
          s.at = 0;
        }
        mix_.samples[i] += source[s.at++] * s.volume;
      }
    }
  }
  // Runs after the mixing, so a voice that ends in this frame still gets its last samples into the
  // track.
  NullAudioDevice::Update(realSeconds);
  std::erase_if(sounding_, [this](const auto& entry) { return !IsActive(entry.first); });
}

bool MixdownAudioDevice::WriteWav(const std::filesystem::path& file) const {
  return WriteFileAtomically(file, EncodeWav(mix_));
}

}  // namespace engine
