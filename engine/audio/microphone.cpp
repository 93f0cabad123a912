/*
 * Captures mono float samples through SDL. Open starts the default capture device, whose audio
 * thread then calls Captured to append to `captured_`; Take empties that buffer from the caller's
 * side, and `mutex_` guards it between the two. Close ends the callbacks.
 */
#include "engine/audio/microphone.h"

#include <SDL.h>

#include <cstring>

namespace engine {

Microphone::~Microphone() {
  Close();
}

bool Microphone::Open() {
  if (device_ != 0) return true;
  problem_.clear();
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      problem_ = std::string("no sound system: ") + SDL_GetError();
      return false;
    }
    // Set only when this object started the subsystem, so that Close leaves alone one that was
    // already running.
    ownsAudio_ = true;
  }
  SDL_AudioSpec wanted;
  SDL_zero(wanted);
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  wanted.callback = &Microphone::Captured;
  wanted.userdata = this;
  SDL_AudioSpec got;
  // No changes allowed: SDL converts whatever the device gives to this format.
  device_ = SDL_OpenAudioDevice(nullptr, 1, &wanted, &got, 0);
  if (device_ == 0) {
    problem_ = std::string("no microphone: ") + SDL_GetError();
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsAudio_ = false;
    return false;
  }
  // SDL opens a device paused; no callback comes before this call.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void Microphone::Close() {
  if (device_ != 0) {
    // The callback no longer runs once this returns, so it comes before the subsystem quits and
    // the members go.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ownsAudio_ = false;
}

std::vector<float> Microphone::Take() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<float> out;
  out.swap(captured_);
  return out;
}

void Microphone::Captured(void* self, unsigned char* bytes, int length) {
  auto* microphone = static_cast<Microphone*>(self);
  // `length` counts bytes: 4096 bytes are 1024 samples.
  std::size_t count = static_cast<std::size_t>(length) / sizeof(float);
  std::lock_guard<std::mutex> lock(microphone->mutex_);
  std::size_t at = microphone->captured_.size();
  microphone->captured_.resize(at + count);
  std::memcpy(microphone->captured_.data() + at, bytes, count * sizeof(float));
}

}  // namespace engine
