/*
 * Plays clips through SDL_mixer, with at most one device open at a time. Prepare decodes a clip
 * once and stores the chunk under the clip's id; Play puts that chunk on a free channel and
 * returns a new voice number. Two tables, voice to channel and channel to voice, must change
 * together. Ended sounds keep their entries until ReleaseEnded clears them, on Update, before a
 * channel is chosen, or when a clip is forgotten.
 */
#include "engine/audio/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

MixerAudioDevice* openDevice = nullptr;
constexpr int kFirstChannels = 16;

// Clamps to 0..1, then scales to the mixer's range, whose top is 128: 0.5 becomes 64.
int MixerVolume(float volume) {
  float v = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
  return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(int frequency, int chunkSize) {
  if (openDevice) {
    Log::Error("The sound output is already open");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(std::string("No sound output: ") + SDL_GetError());
    return nullptr;
  }
  // Lack of Ogg support is only a warning, since WAV sounds can still play.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    Log::Warning(std::string("Ogg sounds cannot be decoded: ") + Mix_GetError());
  if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, 2, chunkSize) != 0) {
    Log::Error(std::string("The sound output cannot be opened: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int freq = frequency;
  Uint16 format = MIX_DEFAULT_FORMAT;
  int channels = 2;
  // The output may have opened with other settings than requested. Prepare needs the real ones to
  // turn decoded bytes into seconds.
  Mix_QuerySpec(&freq, &format, &channels);
  Mix_AllocateChannels(kFirstChannels);
  auto device = std::unique_ptr<MixerAudioDevice>(
      new MixerAudioDevice(freq, channels, SDL_AUDIO_BITSIZE(format) / 8));
  openDevice = device.get();
  return device;
}

MixerAudioDevice::MixerAudioDevice(int frequency, int channels, int bytesPerSample)
    : frequency_(frequency),
      outputChannels_(channels),
      bytesPerSample_(bytesPerSample),
      channelVoice_(kFirstChannels, 0) {}

MixerAudioDevice* MixerAudioDevice::Current() {
  return openDevice;
}

MixerAudioDevice::~MixerAudioDevice() {
  // Playback stops before the chunks it reads are freed, and the chunks are freed before the mixer
  // closes.
  Mix_HaltChannel(-1);
  for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Clips may outlive the device; with this pointer cleared, their destructors find nothing to
  // forget.
  if (openDevice == this) openDevice = nullptr;
}

bool MixerAudioDevice::Prepare(AudioClip& clip) {
  if (chunks_.count(clip.id())) return true;
  SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
  // The 1 makes the loader close the stream, whether or not decoding succeeds.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    Log::Error("The sound '" + clip.path() + "' cannot be decoded: " + Mix_GetError());
    return false;
  }
  chunks_[clip.id()] = chunk;
  // Chunks hold samples in the output format, so at 44100 Hz, 2 channels and 2 bytes a second
  // takes 176400 bytes, and a 352800-byte chunk lasts 2 seconds.
  double frameBytes = static_cast<double>(frequency_) * outputChannels_ * bytesPerSample_;
  if (frameBytes > 0) clip.length_ = chunk->alen / frameBytes;
  return true;
}

void MixerAudioDevice::ForgetClip(uint64_t clipId) {
  if (!openDevice) return;
  auto it = openDevice->chunks_.find(clipId);
  if (it == openDevice->chunks_.end()) return;
  Mix_FreeChunk(it->second);  // Halts the channels still playing it.
  openDevice->chunks_.erase(it);
  // Freeing the chunk halted its channels, but their voices are still listed; this frees those
  // channels for new sounds.
  openDevice->ReleaseEnded();
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
  auto it = chunks_.find(clip.id());
  if (it != chunks_.end()) return it->second;
  // Loaded before this device opened: decode it now.
  if (!Prepare(const_cast<AudioClip&>(clip))) return nullptr;
  return chunks_[clip.id()];
}

int MixerAudioDevice::FreeChannel() {
  ReleaseEnded();
  for (std::size_t i = 0; i < channelVoice_.size(); ++i)
    if (channelVoice_[i] == 0) return static_cast<int>(i);
  // With all channels busy their number is doubled: 16 grow to 32 and channel 16, the first new
  // one, is returned. If the mixer gives no more, the result is -1.
  int first = channelCount();
  int grown = Mix_AllocateChannels(first * 2);
  channelVoice_.resize(static_cast<std::size_t>(grown), 0);
  return grown > first ? first : -1;
}

VoiceId MixerAudioDevice::Play(const PlayRequest& request) {
  if (!request.clip) return 0;
  Mix_Chunk* chunk = ChunkFor(*request.clip);
  if (!chunk) return 0;
  int channel = FreeChannel();
  if (channel < 0) {
    Log::Error("No free sound channel for '" + request.clip->path() + "'");
    return 0;
  }
  // Set before playing, so the sound does not begin at the volume left by the channel's previous
  // user.
  Mix_Volume(channel, MixerVolume(request.volume));
  if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) < 0) {
    Log::Error("The sound '" + request.clip->path() + "' cannot be played: " + Mix_GetError());
    return 0;
  }
  // Channels are reused but voice numbers count upwards, so an old number cannot stop or change a
  // later sound on the same channel.
  VoiceId voice = ++lastVoice_;
  channelVoice_[static_cast<std::size_t>(channel)] = voice;
  voiceChannel_[voice] = channel;
  return voice;
}

void MixerAudioDevice::Release(VoiceId voice) {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return;
  channelVoice_[static_cast<std::size_t>(it->second)] = 0;
  voiceChannel_.erase(it);
}

void MixerAudioDevice::ReleaseEnded() {
  for (auto it = voiceChannel_.begin(); it != voiceChannel_.end();) {
    // Mix_Playing also counts paused channels, so a paused voice keeps its channel.
    if (Mix_Playing(it->second) == 0) {
      channelVoice_[static_cast<std::size_t>(it->second)] = 0;
      // erase returns the next entry; advancing an erased iterator would be invalid.
      it = voiceChannel_.erase(it);
    } else {
      ++it;
    }
  }
}

void MixerAudioDevice::Stop(VoiceId voice) {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return;
  Mix_HaltChannel(it->second);
  Release(voice);
}

void MixerAudioDevice::Pause(VoiceId voice) {
  if (auto it = voiceChannel_.find(voice); it != voiceChannel_.end()) Mix_Pause(it->second);
}

void MixerAudioDevice::Resume(VoiceId voice) {
  if (auto it = voiceChannel_.find(voice); it != voiceChannel_.end()) Mix_Resume(it->second);
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (auto it = voiceChannel_.find(voice); it != voiceChannel_.end())
    Mix_Volume(it->second, MixerVolume(volume));
}

bool MixerAudioDevice::IsActive(VoiceId voice) const {
  auto it = voiceChannel_.find(voice);
  // The table alone is not enough: a finished voice stays listed until the next release.
  return it != voiceChannel_.end() && Mix_Playing(it->second) != 0;
}

void MixerAudioDevice::Update(double /*realSeconds*/) {
  ReleaseEnded();
}

void MixerAudioDevice::StopAll() {
  // Channel -1 addresses all channels; both tables are then emptied to match.
  Mix_HaltChannel(-1);
  voiceChannel_.clear();
  std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
}

int MixerAudioDevice::busyChannels() const {
  int busy = 0;
  // Voices that have ended but are not yet released are left out of the count.
  for (const auto& [voice, channel] : voiceChannel_)
    if (Mix_Playing(channel) != 0) ++busy;
  return busy;
}

}  // namespace engine
