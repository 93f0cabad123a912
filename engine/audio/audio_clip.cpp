/*
 * Turns the bytes of a WAV or Ogg file into a clip with a known length, reading only headers and
 * page tables, not the samples. FromBytes measures first and refuses bytes it cannot measure; if a
 * mixer device is open, the clip is then decoded by it, which may replace the measured length.
 * Each clip takes a fresh id from a shared counter, and its destructor uses that id to drop the
 * decoded data.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>

#include "engine/audio/mixer_audio_device.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::atomic<uint64_t> lastClipId{0};

// Goes through unsigned char because a plain char may be negative and would smear its sign over
// the higher bytes. The caller checks the bounds. Bytes 44 AC 00 00 (hex) give 44100.
uint32_t Le32(std::string_view b, std::size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t Le16(std::string_view b, std::size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                               static_cast<unsigned char>(b[at + 1]) << 8);
}
uint64_t Le64(std::string_view b, std::size_t at) {
  return static_cast<uint64_t>(Le32(b, at)) | static_cast<uint64_t>(Le32(b, at + 4)) << 32;
}

// RIFF/WAVE: the "fmt " chunk gives the byte rate, the "data" chunk the size.
std::optional<double> WavLength(std::string_view b) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return std::nullopt;
  uint32_t byteRate = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    std::string_view id = b.substr(at, 4);
    std::size_t size = Le32(b, at + 4);
    std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > b.size()) return std::nullopt;
      byteRate = Le32(b, body + 8);
    } else if (id == "data") {
      // Without a preceding "fmt " chunk there is no rate to divide by, so the length stays
      // unknown.
      if (byteRate == 0) return std::nullopt;
      // Streamed files may claim more than they hold: count what is there.
      std::size_t held = std::min(size, b.size() - body);
      // Example: 176400 bytes held at 88200 bytes per second give 2 seconds.
      return static_cast<double>(held) / byteRate;
    }
    // Chunks are padded to an even size: one of 5 bytes is followed by a pad byte, so the next
    // begins 6 bytes after the body.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

// Ogg Vorbis or Opus: the first packet gives the sample rate, the granule
// position of the stream's last page the number of samples.
std::optional<double> OggLength(std::string_view b) {
  std::size_t at = 0;
  uint32_t serial = 0;
  double rate = 0;
  uint64_t preSkip = 0;
  std::optional<uint64_t> lastGranule;
  bool first = true;
  while (at + 27 <= b.size() && b.substr(at, 4) == "OggS") {
    uint64_t granule = Le64(b, at + 6);
    uint32_t pageSerial = Le32(b, at + 14);
    std::size_t segments = static_cast<unsigned char>(b[at + 26]);
    // A page cut off by the end of the data ends the walk; the length then comes from the last
    // whole page.
    if (at + 27 + segments > b.size()) break;
    std::size_t bodySize = 0;
    // The page's body size is the sum of its segment table: entries 255, 255 and 10 make 520
    // bytes.
    for (std::size_t i = 0; i < segments; ++i)
      bodySize += static_cast<unsigned char>(b[at + 27 + i]);
    std::size_t body = at + 27 + segments;
    if (body + bodySize > b.size()) break;
    std::string_view packet = b.substr(body, bodySize);
    if (first) {
      first = false;
      serial = pageSerial;
      if (packet.size() >= 16 && packet.substr(0, 7) == "\x01vorbis") {
        rate = Le32(packet, 12);
      } else if (packet.size() >= 16 && packet.substr(0, 8) == "OpusHead") {
        rate = 48000;  // Opus granules always count 48 kHz samples.
        preSkip = Le16(packet, 10);
      } else {
        return std::nullopt;
      }
    } else if (pageSerial == serial && granule != ~uint64_t{0}) {
      lastGranule = granule;
    }
    at = body + bodySize;
  }
  if (rate <= 0 || !lastGranule) return std::nullopt;
  // Opus example: granule 96312 with a pre-skip of 312 leaves 96000 samples, or 2 seconds. The
  // comparison keeps the unsigned subtraction from wrapping.
  return static_cast<double>(*lastGranule > preSkip ? *lastGranule - preSkip : 0) / rate;
}

std::string BaseName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

const bool loaderRegistered = [] {
  AudioClip::RegisterLoader();
  return true;
}();

}  // namespace

// name_ is computed from path_, not from the moved-from parameter; this relies on path_ being
// declared before name_.
AudioClip::AudioClip(std::string path, std::string bytes, double lengthSeconds)
    : path_(std::move(path)),
      name_(BaseName(path_)),
      bytes_(std::move(bytes)),
      length_(lengthSeconds),
      id_(++lastClipId) {}

AudioClip::~AudioClip() {
  MixerAudioDevice::ForgetClip(id_);
}

std::optional<double> AudioClip::ReadLength(std::string_view bytes) {
  if (auto wav = WavLength(bytes)) return wav;
  return OggLength(bytes);
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string path, std::string bytes) {
  std::optional<double> length = ReadLength(bytes);
  if (!length) {
    Log::Error("'" + path + "' is not a WAV or Ogg sound");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(std::move(path), std::move(bytes), *length);
  // A clip that the open mixer cannot decode is dropped here, so the caller gets nullptr although
  // its header was readable.
  if (MixerAudioDevice* mixer = MixerAudioDevice::Current())
    if (!mixer->Prepare(*clip)) return nullptr;
  return clip;
}

void AudioClip::RegisterLoader() {
  (void)loaderRegistered;
  Resources::RegisterLoader<AudioClip>({".wav", ".ogg"},
                                       [](const std::string& bytes, const std::string& path) {
                                         return AudioClip::FromBytes(path, bytes);
                                       });
}

}  // namespace engine
