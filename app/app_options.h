#pragma once
// The storybook's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  bool headless = false;
  std::optional<std::string> scene;  ///< start scene (default: build index 0)
  int frames = -1;                   ///< frames to run headless (-1: until quit)
  double frameSeconds = 1.0 / 60.0;
  std::optional<uint32_t> seed;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> assetsDir;
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> screenshots;
  bool hash = false;       ///< print the state hash when a headless run ends
  bool dumpTypes = false;  ///< print the registered types as JSON and stop
  bool help = false;
};

/// Parses the arguments; an error text (for standard error) when they are wrong.
std::optional<std::string> ParseOptions(int argc, char** argv, AppOptions& out);
/// The usage text.
std::string Usage();

}  // namespace app
