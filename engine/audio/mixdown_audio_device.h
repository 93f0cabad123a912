#pragma once
// The null device that also listens: every voice is decoded and mixed, at its
// volume, into one mono track that follows the clock, so a headless run can
// write what a reader would have heard to a WAV file (--audio-out).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/audio/null_audio_device.h"
#include "engine/audio/pcm_sound.h"

namespace engine {

class MixdownAudioDevice : public NullAudioDevice {
 public:
  static constexpr int kSampleRate = 22050;

  explicit MixdownAudioDevice(std::function<double()> clock = {});

  VoiceId Play(const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  /// Mixes the frame's real time of every sounding voice, then ends those over.
  void Update(double realSeconds) override;
  void StopAll() override;

  /// Everything mixed so far, from the device's first frame.
  [[nodiscard]] const PcmSound& mix() const { return mix_; }
  /// Writes the mix as a 16-bit mono WAV file; false (logged) when it cannot.
  bool WriteWav(const std::filesystem::path& file) const;

 private:
  struct Sounding {
    std::shared_ptr<const PcmSound> sound;
    std::size_t at = 0;
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };
  std::shared_ptr<const PcmSound> Decoded(const AudioClip& clip);

  PcmSound mix_;
  double mixedSeconds_ = 0;
  std::map<VoiceId, Sounding> sounding_;
  std::map<uint64_t, std::shared_ptr<const PcmSound>> decoded_;
};

}  // namespace engine
