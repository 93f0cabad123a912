/*
 * Turns the command line into an AppOptions, one argument at a time, and stops at the first one it
 * cannot accept. ParseOptions writes straight into the caller's object, so after an error the
 * options read before it stay set. Numbers go through ParseNumber and sizes through
 * ParseFrameSize, which refuse malformed text instead of guessing.
 */
#include "app/app_options.h"

#include <charconv>
#include <string_view>

namespace app {
namespace {

// Succeeds only when the number uses up the whole text: "12px" stops at the p and fails, as do
// empty text, a leading space or plus sign, and a value too large for T.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<FrameSize> ParseFrameSize(std::string_view text) {
  constexpr int kSmallest = 16, kLargest = 16384;
  // For "1024x768" the cross is at 4, leaving "1024" and "768". A second cross, as in "10x20x30",
  // stays in the height text and makes it fail.
  std::size_t cross = text.find_first_of("xX");
  if (cross == std::string_view::npos) return std::nullopt;
  FrameSize size;
  if (!ParseNumber(text.substr(0, cross), size.width) ||
      !ParseNumber(text.substr(cross + 1), size.height))
    return std::nullopt;
  auto fits = [](int side) { return side >= kSmallest && side <= kLargest; };
  if (!fits(size.width) || !fits(size.height)) return std::nullopt;
  return size;
}

std::string Usage() {
  return "usage: storybook [--headless] [--size WxH] [--fullscreen] [--scene NAME] [--frames N]\n"
         "                 [--dt SECONDS] [--seed N] [--data-dir DIR] [--assets DIR]\n"
         "                 [--script FILE] [--screenshots DIR] [--audio-out FILE]\n"
         "                 [--child TRIES] [--hash] [--dump-types]\n";
}

std::optional<std::string> ParseOptions(int argc, char** argv, AppOptions& out) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Moves i on to the value, so the loop's own step then passes it. The next argument is taken
    // as it stands, even if it begins with dashes.
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--fullscreen") {
      out.fullscreen = true;
    } else if (arg == "--size") {
      if (!value(v) || !(out.size = ParseFrameSize(v)))
        return "--size needs WIDTHxHEIGHT in pixels (16 to 16384 each), such as 1024x768";
    } else if (arg == "--hash") {
      out.hash = true;
    } else if (arg == "--dump-types") {
      out.dumpTypes = true;
    } else if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--scene") {
      if (!value(v)) return "--scene needs a scene name";
      out.scene = std::string(v);
    } else if (arg == "--frames") {
      if (!value(v) || !ParseNumber(v, out.frames) || out.frames < 0)
        return "--frames needs a whole number of frames";
    } else if (arg == "--dt") {
      // The test is written as !(x > 0) because from_chars also reads "nan", which compares false
      // with everything and would slip past x <= 0.
      if (!value(v) || !ParseNumber(v, out.frameSeconds) || !(out.frameSeconds > 0) ||
          out.frameSeconds > 1)
        return "--dt needs a frame time in seconds (0 < dt <= 1)";
    } else if (arg == "--seed") {
      // Being unsigned, this refuses "-1" as well as anything above 4294967295.
      uint32_t seed = 0;
      if (!value(v) || !ParseNumber(v, seed)) return "--seed needs a whole number";
      out.seed = seed;
    } else if (arg == "--data-dir") {
      if (!value(v)) return "--data-dir needs a folder";
      out.dataDir = std::filesystem::path(v);
    } else if (arg == "--assets") {
      if (!value(v)) return "--assets needs a folder";
      out.assetsDir = std::filesystem::path(v);
    } else if (arg == "--script") {
      if (!value(v)) return "--script needs a file";
      out.script = std::filesystem::path(v);
    } else if (arg == "--screenshots") {
      if (!value(v)) return "--screenshots needs a folder";
      out.screenshots = std::filesystem::path(v);
    } else if (arg == "--child") {
      int tries = 0;
      if (!value(v) || !ParseNumber(v, tries) || tries < 1 || tries > 100)
        return "--child needs a number of tries, 1 to 100";
      out.childTries = tries;
    } else if (arg == "--audio-out") {
      if (!value(v)) return "--audio-out needs a file";
      out.audioOut = std::filesystem::path(v);
    } else {
      return "unknown option: " + std::string(arg);
    }
  }
  // An empty result means success.
  return std::nullopt;
}

}  // namespace app
