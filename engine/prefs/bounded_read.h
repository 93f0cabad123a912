#pragma once
// Reads a small file (a save, the preferences) whole, but only after making
// sure it is small: a huge file must not take the memory its size asks for.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct BoundedRead {
  std::optional<std::string> bytes;  ///< The whole file, when it was read.
  bool tooLarge = false;             ///< Refused: the file holds more than the limit.
};

/// The file's bytes when it is a readable regular file of at most `maxBytes`;
/// otherwise no bytes, with `tooLarge` set when size was the reason. Nothing is
/// logged: the caller names the file in its own terms.
[[nodiscard]] BoundedRead ReadFileUpTo(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace engine
