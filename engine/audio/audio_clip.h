#pragma once
// A sound clip: the encoded bytes of a .wav or .ogg file, its name and its
// length. The bytes are decoded by the audio device that plays them, so a
// clip is known by name and length even where no sound card is open.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
 public:
  /// A clip of already-checked bytes; prefer FromBytes.
  AudioClip(std::string path, std::string bytes, double lengthSeconds);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  /// Reads a clip from the bytes of a WAV or Ogg (Vorbis or Opus) file; when
  /// a mixer device is open the bytes are also decoded by it now. Nothing,
  /// after a logged message, when the bytes are not a readable sound.
  [[nodiscard]] static std::shared_ptr<AudioClip> FromBytes(std::string path, std::string bytes);
  /// Length in seconds read from a WAV or Ogg header; nothing when unreadable.
  [[nodiscard]] static std::optional<double> ReadLength(std::string_view bytes);
  /// Makes Resources::Load<AudioClip> read ".wav" then ".ogg" files (idempotent).
  static void RegisterLoader();

  /// The file's base name ("click" for "sounds/click").
  [[nodiscard]] const std::string& name() const { return name_; }
  /// The resource path it was loaded from.
  [[nodiscard]] const std::string& path() const { return path_; }
  /// Playing time in seconds.
  [[nodiscard]] double length() const { return length_; }
  /// The encoded file as read.
  [[nodiscard]] const std::string& bytes() const { return bytes_; }
  /// Unique for the process; devices key their decoded data by it.
  [[nodiscard]] uint64_t id() const { return id_; }

 private:
  friend class MixerAudioDevice;
  std::string path_;
  std::string name_;
  std::string bytes_;
  double length_ = 0;
  uint64_t id_ = 0;
};

}  // namespace engine
