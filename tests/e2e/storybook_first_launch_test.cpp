// The start-up road as a reader meets it: the language choice on a first
// launch, the stage list in the chosen language, and a later launch that goes
// straight to the list.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/support/run_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Brightness {
  bool read = false;
  double mean = 0;  // 0 (black) to 1 (white), over the whole picture
};

Brightness MeanBrightness(const fs::path& png) {
  Brightness result;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(png.string().c_str()),
                                                              SDL_FreeSurface);
  if (!loaded) return result;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return result;
  double sum = 0;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) sum += (row[4 * x] + row[4 * x + 1] + row[4 * x + 2]) / 3.0;
  }
  result.read = true;
  result.mean = sum / (255.0 * rgba->w * rgba->h);
  return result;
}

class FirstLaunchTest : public testing::Test {
 protected:
  void SetUp() override {
    data_ = testsupport::MakeTempFolder("storybook-first-launch-data");
    shots_ = testsupport::MakeTempFolder("storybook-first-launch-shots");
  }
  void TearDown() override {
    fs::remove_all(data_);
    fs::remove_all(shots_);
  }
  testsupport::AppRun Play(const std::string& script) {
    fs::path file = fs::path(STORYBOOK_ASSETS_DIR) / "scripts" / script;
    return testsupport::RunApp(STORYBOOK_BINARY,
                               {"--headless", "--script", file.string(), "--screenshots",
                                shots_.string(), "--data-dir", data_.string(), "--seed", "1"});
  }
  fs::path data_;
  fs::path shots_;
};

TEST_F(FirstLaunchTest, TheChoiceIsShownOnceAndTheListOpensInTheChosenLanguage) {
  testsupport::AppRun first = Play("first_launch.json");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(fs::exists(data_ / "SysLanguage.dat")) << "the choice was not saved";

  // The black cover must be gone when the choice shows: a mostly bright screen.
  Brightness choice = MeanBrightness(shots_ / "first_launch_languages.png");
  ASSERT_TRUE(choice.read) << "no picture of the language choice";
  EXPECT_GT(choice.mean, 0.45) << "the language choice is still covered";
  EXPECT_TRUE(fs::exists(shots_ / "first_launch_stage_list.png"));

  testsupport::AppRun again = Play("first_launch_again.json");
  ASSERT_EQ(again.exitCode, 0) << again.output;
  Brightness list = MeanBrightness(shots_ / "second_launch_stage_list.png");
  ASSERT_TRUE(list.read) << "no picture of the stage list on the second launch";
  EXPECT_GT(list.mean, 0.45) << again.output;
}

TEST_F(FirstLaunchTest, WithoutASavedLanguageTheListIsNotReachedWithoutAChoice) {
  // The second-launch script expects the list at once: on an empty data
  // folder it must fail, since the choice comes first.
  testsupport::AppRun run = Play("first_launch_again.json");
  EXPECT_NE(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("StageSelect"), std::string::npos) << run.output;
}

}  // namespace
