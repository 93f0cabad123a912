#pragma once
// What the end-to-end tests share: playing a content script with the real
// executable, a fixture with fresh folders to play into, and reading back the
// screenshots it wrote.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "tests/support/run_app.h"
#include "tests/support/runtime_fixture.h"

namespace e2e {

/// Plays assets/scripts/<script> headless with its own data and screenshot
/// folders; `extra` arguments (a start scene, ...) come after.
inline testsupport::AppRun PlayScript(const std::string& script,
                                      const std::filesystem::path& dataDir,
                                      const std::filesystem::path& screenshotDir,
                                      const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args = {
      "--headless",
      "--script",
      (std::filesystem::path(STORYBOOK_ASSETS_DIR) / "scripts" / script).string(),
      "--screenshots",
      screenshotDir.string(),
      "--data-dir",
      dataDir.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  return testsupport::RunApp(STORYBOOK_BINARY, args);
}

/// Plays assets/scripts/<script> without the saved state it starts from, so
/// it finds what an earlier run left in `dataDir` (a later launch).
inline testsupport::AppRun PlayScriptOnWhatIsSaved(const std::string& script,
                                                   const std::filesystem::path& dataDir,
                                                   const std::filesystem::path& screenshotDir) {
  std::ifstream in(std::filesystem::path(STORYBOOK_ASSETS_DIR) / "scripts" / script);
  nlohmann::json document = nlohmann::json::parse(in);
  document.erase("saved");
  const std::filesystem::path copy = screenshotDir / ("later-" + script);
  std::ofstream(copy) << document.dump();
  return testsupport::RunApp(STORYBOOK_BINARY,
                             {"--headless", "--script", copy.string(), "--screenshots",
                              screenshotDir.string(), "--data-dir", dataDir.string()});
}

/// Fresh data and screenshot folders for each test ("<prefix>-data",
/// "<prefix>-shots"), removed afterwards, and scripts played into them.
class ScriptedGameTest : public testing::Test {
 protected:
  explicit ScriptedGameTest(std::string prefix) : prefix_(std::move(prefix)) {}
  void SetUp() override {
    data_ = testsupport::MakeTempFolder(prefix_ + "-data");
    shots_ = testsupport::MakeTempFolder(prefix_ + "-shots");
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
    std::filesystem::remove_all(shots_, ignored);
  }
  testsupport::AppRun Play(const std::string& script) {
    return PlayScript(script, data_, shots_, {});
  }
  /// Starts at `scene` with a fixed random seed.
  testsupport::AppRun Play(const std::string& script, const std::string& scene, int seed) {
    return PlayScript(script, data_, shots_, {"--scene", scene, "--seed", std::to_string(seed)});
  }
  /// Empties the data folder, as before a first launch.
  void FreshData() {
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
    std::filesystem::create_directories(data_);
  }
  std::filesystem::path data_;
  std::filesystem::path shots_;

 private:
  std::string prefix_;
};

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// A screenshot as RGBA32 pixels; null when it cannot be read.
inline Surface LoadRgba(const std::filesystem::path& png) {
  Surface loaded(IMG_Load(png.string().c_str()), SDL_FreeSurface);
  if (!loaded) return Surface(nullptr, SDL_FreeSurface);
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                 SDL_FreeSurface);
}

/// Mean brightness of the columns [0, columns) of a screenshot (all of it by
/// default), 0 (black) to 1 (white); negative when unreadable.
inline double MeanBrightness(const std::filesystem::path& png, int columns = 1 << 30) {
  Surface rgba = LoadRgba(png);
  if (!rgba) return -1;
  const int width = std::min(columns, rgba->w);
  double sum = 0;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < width; ++x) sum += (row[4 * x] + row[4 * x + 1] + row[4 * x + 2]) / 3.0;
  }
  return sum / (255.0 * width * rgba->h);
}

}  // namespace e2e
