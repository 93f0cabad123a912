#pragma once
// The storybook's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// A window's (or a headless frame's) size in pixels.
struct FrameSize {
  int width = 1280;
  int height = 720;
};

struct AppOptions {
  bool headless = false;
  /// The window's size, and the frame's when headless (default 1280x720).
  std::optional<FrameSize> size;
  /// Start full screen (otherwise as the preference store last kept it).
  bool fullscreen = false;
  std::optional<std::string> scene;  ///< start scene (default: build index 0)
  int frames = -1;                   ///< frames to run headless (-1: until quit)
  double frameSeconds = 1.0 / 60.0;
  std::optional<uint32_t> seed;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> assetsDir;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> screenshots;
  /// Headless only: the mixed sound of the run, written as a WAV file at its end.
  std::optional<std::filesystem::path> audioOut;
  /// Headless only: play the start scene as the modelled child for at most this many tries.
  std::optional<int> childTries;
  bool hash = false;       ///< print the state hash when a headless run ends
  bool dumpTypes = false;  ///< print the registered types as JSON and stop
  bool help = false;
};

/// Parses the arguments; an error text (for standard error) when they are wrong.
std::optional<std::string> ParseOptions(int argc, char** argv, AppOptions& out);
/// "WIDTHxHEIGHT" in pixels, each side 16 to 16384; nothing when it is not that.
std::optional<FrameSize> ParseFrameSize(std::string_view text);
/// The usage text.
std::string Usage();

}  // namespace app
