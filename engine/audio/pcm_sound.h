#pragma once
// Sound as plain numbers: mono samples from -1 to 1 at one sample rate. The
// headless mixdown plays clips into one, the grown-ups' recorder fills one,
// and both are written as 16-bit WAV files.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PcmSound {
  int sampleRate = 22050;
  std::vector<float> samples;

  [[nodiscard]] double seconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
};

/// Decodes the bytes of a WAV or Ogg Vorbis file into mono samples at
/// `sampleRate` (channels averaged); nothing when they are not such a file.
[[nodiscard]] std::optional<PcmSound> DecodeSound(std::string_view bytes, int sampleRate);

/// The bytes of a mono 16-bit PCM WAV file holding `sound` (clipped to -1..1).
[[nodiscard]] std::string EncodeWav(const PcmSound& sound);

}  // namespace engine
