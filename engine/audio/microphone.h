#pragma once
// The microphone, through SDL's capture: Open starts taking sound on SDL's
// audio thread, Take hands over what came in since, Close stops. Without a
// capture device (none there, or a driver that has none) Open says so and
// nothing else changes.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/pcm_sound.h"

namespace engine {

class Microphone {
 public:
  static constexpr int kSampleRate = 22050;

  Microphone() = default;
  ~Microphone();
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;

  /// Starts capturing; false (with `problem()` saying why) when there is no
  /// microphone to open.
  bool Open();
  /// Stops capturing; what came in stays to be taken.
  void Close();
  [[nodiscard]] bool isOpen() const { return device_ != 0; }
  /// The samples captured since the last Take (mono, kSampleRate).
  [[nodiscard]] std::vector<float> Take();
  /// Why the last Open failed.
  [[nodiscard]] const std::string& problem() const { return problem_; }

 private:
  static void Captured(void* self, unsigned char* bytes, int length);

  unsigned device_ = 0;
  bool ownsAudio_ = false;
  std::mutex mutex_;
  std::vector<float> captured_;
  std::string problem_;
};

}  // namespace engine
