#pragma once
// The sound card through SDL_mixer: each playing voice has a mixer channel of
// its own (more are allocated when every channel is taken), with the voice's
// volume and looping applied; channels whose sound ended are taken back
// once a frame. SDL_mixer opens one device per process, so there is at most
// one of these at a time.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/decode_aside.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioDevice : public AudioDevice {
 public:
  /// Opens the sound output (44.1 kHz stereo by default); nullptr, after a
  /// logged message, when there is none or a mixer device is already open.
  [[nodiscard]] static std::unique_ptr<MixerAudioDevice> Open(int frequency = 44100,
                                                              int chunkSize = 1024);
  /// The open mixer device, or nullptr.
  [[nodiscard]] static MixerAudioDevice* Current();
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  /// Decodes the clip (kept until the clip or the device goes) and sets its
  /// length from the decoded sound; false, logged, when it cannot be decoded.
  /// An Ogg sound is decoded on a thread of its own: played before that ends,
  /// it starts when it is decoded (a frame or so later), and one that cannot
  /// be decoded is logged then and stays silent.
  bool Prepare(AudioClip& clip);
  /// Called when a clip goes away: its decoded sound is freed (halting it).
  static void ForgetClip(uint64_t clipId);

  // AudioDevice, as documented there.
  VoiceId Play(const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  [[nodiscard]] bool IsActive(VoiceId voice) const override;
  void Update(double realSeconds) override;
  void StopAll() override;

  /// Mixer channels allocated so far.
  [[nodiscard]] int channelCount() const { return static_cast<int>(channelVoice_.size()); }
  /// Channels that hold a voice which has not ended.
  [[nodiscard]] int busyChannels() const;

 private:
  MixerAudioDevice(int frequency, int channels, int bytesPerSample);
  // A voice played before its sound was decoded, started once it is.
  struct WaitingVoice {
    uint64_t clip = 0;
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  // Takes a finished decode: keeps its sound and starts the voices waiting
  // for it (or logs why it cannot be decoded).
  void AdoptDecoded(uint64_t clipId);
  // The clip's length from its decoded sound.
  void SetLengthFrom(AudioClip& clip, const Mix_Chunk& chunk) const;
  bool StartOnChannel(VoiceId voice, Mix_Chunk* chunk, float volume, bool loop,
                      const std::string& path);
  void Release(VoiceId voice);
  void ReleaseEnded();
  int FreeChannel();

  int frequency_;
  int outputChannels_;
  int bytesPerSample_;
  VoiceId lastVoice_ = 0;
  std::vector<VoiceId> channelVoice_;  // By mixer channel; 0 when free.
  std::map<VoiceId, int> voiceChannel_;
  std::unordered_map<uint64_t, Mix_Chunk*> chunks_;  // By clip id.
  DecodeAside aside_;
  std::unordered_map<uint64_t, AudioClip*> decodingClips_;
  std::unordered_set<uint64_t> undecodable_;
  std::map<VoiceId, WaitingVoice> waiting_;
};

}  // namespace engine
