/*
 * Plays clips on SDL_mixer channels. Play gets the clip's chunk through ChunkFor and starts it on
 * a free channel, or parks the voice in `waiting_` while the clip is still being decoded aside;
 * AdoptDecoded later starts it under the same voice id. `voiceChannel_` and `channelVoice_` map
 * voices to channels and back and must change together. Update adopts finished decodes and frees
 * the channels of ended voices.
 */
#include "engine/audio/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Set by Open and cleared by the destructor; the static ForgetClip reaches the device through it
// without owning it.
MixerAudioDevice* openDevice = nullptr;
constexpr int kFirstChannels = 16;

// Maps 0..1 to the mixer's 0..128, so 0.3 gives 38. The clamp matters below zero too: Mix_Volume
// takes a negative value as a query and changes nothing.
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
  // Only a warning: wave sounds can still play without the Ogg decoder.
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
  // The output may have opened with other values than those asked for, and the clip lengths are
  // worked out from the real ones.
  Mix_QuerySpec(&freq, &format, &channels);
  // Must match the size the constructor gives `channelVoice_`, which is indexed by mixer channel.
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
  // The order matters: channels halt before their chunks are freed, and ForgetAll waits for
  // running decodes, which need the mixer open, before it closes.
  Mix_HaltChannel(-1);
  waiting_.clear();
  aside_.ForgetAll();
  for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (openDevice == this) openDevice = nullptr;
}

// True means decoded or still being decoded, so a caller cannot count on a chunk or a length yet.
bool MixerAudioDevice::Prepare(AudioClip& clip) {
  if (chunks_.count(clip.id()) || aside_.Decoding(clip.id())) return true;
  if (undecodable_.count(clip.id())) return false;
  if (clip.bytes().rfind("OggS", 0) == 0 && DecodeAside::OnThreads()) {
    // A bare pointer, kept so that AdoptDecoded can set the length; ForgetClip has to drop it
    // before the clip is destroyed.
    decodingClips_[clip.id()] = &clip;
    aside_.Start(clip.id(), clip.bytes());
    return true;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(clip.bytes().data(), static_cast<int>(clip.bytes().size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    Log::Error("The sound '" + clip.path() + "' cannot be decoded: " + Mix_GetError());
    return false;
  }
  chunks_[clip.id()] = chunk;
  SetLengthFrom(clip, *chunk);
  return true;
}

void MixerAudioDevice::SetLengthFrom(AudioClip& clip, const Mix_Chunk& chunk) const {
  // Bytes in one second of output, as chunks are converted to the output format on loading: 44100
  // * 2 channels * 2 bytes is 176400, so a chunk of 352800 bytes lasts 2 s.
  const double frameBytes = static_cast<double>(frequency_) * outputChannels_ * bytesPerSample_;
  if (frameBytes > 0) clip.length_ = chunk.alen / frameBytes;
}

void MixerAudioDevice::AdoptDecoded(uint64_t clipId) {
  std::string whyNot;
  std::optional<Mix_Chunk*> decoded = aside_.Take(clipId, &whyNot);
  // Still under way: the waiting voices go on waiting.
  if (!decoded) return;
  AudioClip* clip = decodingClips_[clipId];
  decodingClips_.erase(clipId);
  const std::string path = clip ? clip->path() : std::string("?");
  if (!*decoded) {
    Log::Error("The sound '" + path + "' cannot be decoded: " + whyNot);
    undecodable_.insert(clipId);
    // With their entries gone, these voices read as ended in IsActive.
    std::erase_if(waiting_, [clipId](const auto& entry) { return entry.second.clip == clipId; });
    return;
  }
  chunks_[clipId] = *decoded;
  if (clip) SetLengthFrom(*clip, **decoded);
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (it->second.clip != clipId) {
      ++it;
      continue;
    }
    // Copied out because the entry is erased before the voice starts; from then on the voice is
    // found through its channel.
    const WaitingVoice wait = it->second;
    const VoiceId voice = it->first;
    it = waiting_.erase(it);
    // A voice paused while waiting is started and held at once, so Resume finds it on a channel.
    if (StartOnChannel(voice, *decoded, wait.volume, wait.loop, path) && wait.paused)
      Mix_Pause(voiceChannel_[voice]);
  }
}

void MixerAudioDevice::ForgetClip(uint64_t clipId) {
  if (!openDevice) return;
  MixerAudioDevice& device = *openDevice;
  // Waits when the clip's decode is still running, then frees its chunk.
  device.aside_.Forget(clipId);
  device.decodingClips_.erase(clipId);
  std::erase_if(device.waiting_,
                [clipId](const auto& entry) { return entry.second.clip == clipId; });
  auto it = device.chunks_.find(clipId);
  if (it == device.chunks_.end()) return;
  Mix_FreeChunk(it->second);  // Halts the channels still playing it.
  device.chunks_.erase(it);
  // Takes back the channels halted by the free, so that no voice stays tied to the lost chunk.
  device.ReleaseEnded();
}

// Null has two meanings: the clip cannot be decoded, or its decode is still under way. Play tells
// them apart by asking `aside_`.
Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
  if (aside_.Decoding(clip.id())) AdoptDecoded(clip.id());
  auto it = chunks_.find(clip.id());
  if (it != chunks_.end()) return it->second;
  // Loaded before this device opened: decode it now.
  if (!Prepare(const_cast<AudioClip&>(clip))) return nullptr;
  it = chunks_.find(clip.id());
  return it != chunks_.end() ? it->second : nullptr;
}

int MixerAudioDevice::FreeChannel() {
  // Ended voices are cleared first, so channels are added only when all are really in use.
  ReleaseEnded();
  for (std::size_t i = 0; i < channelVoice_.size(); ++i)
    if (channelVoice_[i] == 0) return static_cast<int>(i);
  int first = channelCount();
  // Doubles the channels: with 16 taken it asks for 32 and returns 16, the first new one. -1 means
  // the mixer gave no more.
  int grown = Mix_AllocateChannels(first * 2);
  channelVoice_.resize(static_cast<std::size_t>(grown), 0);
  return grown > first ? first : -1;
}

VoiceId MixerAudioDevice::Play(const PlayRequest& request) {
  if (!request.clip) return 0;
  Mix_Chunk* chunk = ChunkFor(*request.clip);
  if (!chunk && aside_.Decoding(request.clip->id())) {
    VoiceId voice = ++lastVoice_;
    // The caller gets a live voice id now; later calls to Pause, SetVolume or Stop act on this
    // entry.
    waiting_[voice] = {request.clip->id(), request.volume, request.loop, false};
    return voice;
  }
  if (!chunk) return 0;
  VoiceId voice = ++lastVoice_;
  if (!StartOnChannel(voice, chunk, request.volume, request.loop, request.clip->path())) return 0;
  return voice;
}

bool MixerAudioDevice::StartOnChannel(VoiceId voice, Mix_Chunk* chunk, float volume, bool loop,
                                      const std::string& path) {
  int channel = FreeChannel();
  if (channel < 0) {
    Log::Error("No free sound channel for '" + path + "'");
    return false;
  }
  // Set before the start, because a channel keeps the volume of the sound it played before.
  Mix_Volume(channel, MixerVolume(volume));
  // The count is of repeats: -1 loops without end, 0 plays once.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Error("The sound '" + path + "' cannot be played: " + Mix_GetError());
    return false;
  }
  channelVoice_[static_cast<std::size_t>(channel)] = voice;
  voiceChannel_[voice] = channel;
  return true;
}

void MixerAudioDevice::Release(VoiceId voice) {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return;
  channelVoice_[static_cast<std::size_t>(it->second)] = 0;
  voiceChannel_.erase(it);
}

void MixerAudioDevice::ReleaseEnded() {
  for (auto it = voiceChannel_.begin(); it != voiceChannel_.end();) {
    // Mix_Playing also counts a paused channel as playing, so a paused voice keeps its channel.
    if (Mix_Playing(it->second) == 0) {
      channelVoice_[static_cast<std::size_t>(it->second)] = 0;
      it = voiceChannel_.erase(it);
    } else {
      ++it;
    }
  }
}

void MixerAudioDevice::Stop(VoiceId voice) {
  // Without this, a voice stopped while waiting would start once its decode ended.
  waiting_.erase(voice);
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return;
  Mix_HaltChannel(it->second);
  Release(voice);
}

void MixerAudioDevice::Pause(VoiceId voice) {
  if (auto w = waiting_.find(voice); w != waiting_.end()) w->second.paused = true;
  if (auto it = voiceChannel_.find(voice); it != voiceChannel_.end()) Mix_Pause(it->second);
}

void MixerAudioDevice::Resume(VoiceId voice) {
  if (auto w = waiting_.find(voice); w != waiting_.end()) w->second.paused = false;
  if (auto it = voiceChannel_.find(voice); it != voiceChannel_.end()) Mix_Resume(it->second);
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
  if (auto w = waiting_.find(voice); w != waiting_.end()) w->second.volume = volume;
  if (auto it = voiceChannel_.find(voice); it != voiceChannel_.end())
    Mix_Volume(it->second, MixerVolume(volume));
}

bool MixerAudioDevice::IsActive(VoiceId voice) const {
  // A waiting voice counts as active, so its player does not take the sound for ended before it
  // has begun.
  if (waiting_.count(voice)) return true;
  auto it = voiceChannel_.find(voice);
  return it != voiceChannel_.end() && Mix_Playing(it->second) != 0;
}

// The loop ends because AdoptDecoded removes each id AnyDone names, whether or not the decode
// succeeded.
void MixerAudioDevice::Update(double /*realSeconds*/) {
  while (std::optional<uint64_t> done = aside_.AnyDone()) AdoptDecoded(*done);
  ReleaseEnded();
}

void MixerAudioDevice::StopAll() {
  // Decodes under way go on, and their chunks are kept for later plays; only the voices are
  // dropped.
  waiting_.clear();
  Mix_HaltChannel(-1);
  voiceChannel_.clear();
  std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
}

// Leaves out waiting voices, which have no channel yet, and ended ones not yet taken back.
int MixerAudioDevice::busyChannels() const {
  int busy = 0;
  for (const auto& [voice, channel] : voiceChannel_)
    if (Mix_Playing(channel) != 0) ++busy;
  return busy;
}

}  // namespace engine
