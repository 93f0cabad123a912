#pragma once
// Plays one clip at a time on its object: volume, looping, mute, pause.
// Switching the object off or destroying it stops its sound.
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;
class AudioDevice;
void RegisterAudioTypes();

class AudioPlayer : public Component {
 public:
  AudioPlayer() = default;
  static void Describe(ComponentType<AudioPlayer>& type);
  ~AudioPlayer() override;

  /// The clip Play starts.
  [[nodiscard]] const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  /// Sets the clip; a different clip stops what is playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  /// Volume 0..1 (default 1); a playing sound changes at once.
  [[nodiscard]] float volume() const { return volume_; }
  void SetVolume(float volume);
  /// Loops from the start when the clip ends; taken at the next Play.
  [[nodiscard]] bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  /// Silences the sound without stopping it; a playing sound changes at once.
  [[nodiscard]] bool mute() const { return mute_; }
  void SetMute(bool mute);
  /// Plays the clip when the component starts (default off).
  [[nodiscard]] bool playOnStart() const { return playOnStart_; }
  void SetPlayOnStart(bool play) { playOnStart_ = play; }

  /// Plays the clip from its start, replacing what this player was playing.
  /// Without a clip, or on a switched-off object, nothing plays (logged).
  void Play();
  /// Ends the sound.
  void Stop();
  /// Holds the sound where it is; UnPause goes on from there.
  void Pause();
  void UnPause();
  /// Sounding now: played, not ended, not stopped and not paused.
  [[nodiscard]] bool isPlaying() const;
  /// Paused and not ended.
  [[nodiscard]] bool isPaused() const;

  /// Plays when playOnStart is set.
  void OnStart() override;
  /// Stops the sound (also when the object is destroyed).
  void OnSwitchOff() override;

 private:
  /// The device of the voice, or nullptr when there is no live voice.
  [[nodiscard]] AudioDevice* VoiceDevice() const;
  [[nodiscard]] float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnStart_ = false;
  VoiceId voice_ = 0;
  uint64_t generation_ = 0;  // Device generation of voice_.
  bool paused_ = false;
};

}  // namespace engine
