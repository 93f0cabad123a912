#pragma once
// Where sounds go. The runtime talks to one device at a time: the SDL mixer
// in the window backend, a recording null device in tests and headless runs.
#include <cstdint>
#include <string>

namespace engine {

class AudioClip;

/// One sound started on a device; 0 is no voice.
using VoiceId = uint64_t;

/// What a player asks a device to start.
struct PlayRequest {
  const AudioClip* clip = nullptr;
  float volume = 1;  ///< Effective volume 0..1 (0 when muted).
  bool loop = false;
  std::string objectPath;  ///< Hierarchy path of the playing object (for records and logs).
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Starts the clip from its beginning; 0 when it cannot be played (logged).
  virtual VoiceId Play(const PlayRequest& request) = 0;
  /// Ends the voice; an unknown or finished voice is ignored.
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  /// Changes the effective volume (0..1) of a playing voice.
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  /// True from Play until the voice ends or is stopped (also while paused).
  [[nodiscard]] virtual bool IsActive(VoiceId voice) const = 0;
  /// Called once a frame with the frame's real time: ends finished voices.
  virtual void Update(double realSeconds) = 0;
  /// Stops every voice.
  virtual void StopAll() = 0;
};

}  // namespace engine
