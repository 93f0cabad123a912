#pragma once
// The audio device of tests and headless runs: nothing is heard, but every
// play and volume change is recorded, and a voice lasts its clip's length in
// real time (for ever when looped) so "is it still playing" reads true.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class NullAudioDevice : public AudioDevice {
 public:
  /// One started sound, as asked for.
  struct PlayRecord {
    VoiceId voice = 0;
    std::string objectPath;
    std::string clipName;
    float volume = 1;
    bool loop = false;
    double realTime = 0;  ///< Clock reading when it started.
  };
  /// One volume change of a playing voice.
  struct VolumeRecord {
    VoiceId voice = 0;
    std::string objectPath;
    std::string clipName;
    float volume = 1;
  };
  /// A voice that has not ended.
  struct Voice {
    PlayRecord play;
    double length = 0;
    float volume = 1;
    bool paused = false;
  };

  /// `clock` gives the real time in seconds; without one, the device counts
  /// the real time handed to Update.
  explicit NullAudioDevice(std::function<double()> clock = {});

  // AudioDevice, as documented there.
  VoiceId Play(const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  [[nodiscard]] bool IsActive(VoiceId voice) const override;
  void Update(double realSeconds) override;
  void StopAll() override;

  /// Every play since construction or ClearRecords, oldest first.
  [[nodiscard]] const std::vector<PlayRecord>& plays() const { return plays_; }
  /// Every volume change of a playing voice, oldest first.
  [[nodiscard]] const std::vector<VolumeRecord>& volumeChanges() const { return volumeChanges_; }
  /// A voice that has not ended, or nullptr.
  [[nodiscard]] const Voice* FindVoice(VoiceId voice) const;
  /// The voices that have not ended, in the order they started.
  [[nodiscard]] std::vector<const Voice*> ActiveVoices() const;
  void ClearRecords();

 private:
  struct State {
    Voice voice;
    double playedBefore = 0;  // Seconds played before the last resume.
    double resumedAt = 0;
  };
  [[nodiscard]] double Now() const;
  [[nodiscard]] bool Ended(const State& state) const;

  std::function<double()> clock_;
  double counted_ = 0;
  VoiceId lastVoice_ = 0;
  std::map<VoiceId, State> voices_;
  std::vector<PlayRecord> plays_;
  std::vector<VolumeRecord> volumeChanges_;
};

}  // namespace engine
