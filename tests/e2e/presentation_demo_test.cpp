// The presentation demos played as a reader would: the win panel that pauses
// the game while it grows, the scene change through the cover fade, and the
// falling body that takes a collectable. Each script holds its own
// expectations; the screenshots are checked where the dimming is the point.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/run_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

// Mean brightness of the columns [0, columns) of a screenshot (all of it by
// default), 0 (black) to 1 (white); negative when unreadable.
double MeanBrightness(const fs::path& png, int columns = 1 << 30) {
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(png.string().c_str()),
                                                              SDL_FreeSurface);
  if (!loaded) return -1;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return -1;
  const int width = std::min(columns, rgba->w);
  double sum = 0;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < width; ++x) sum += (row[4 * x] + row[4 * x + 1] + row[4 * x + 2]) / 3.0;
  }
  return sum / (255.0 * width * rgba->h);
}

struct Demo {
  const char* scene;
  const char* script;
  std::vector<std::string> screenshots;
};

void PrintTo(const Demo& demo, std::ostream* out) {
  *out << demo.scene << " with " << demo.script;
}

class PresentationDemoTest : public testing::TestWithParam<Demo> {
 protected:
  void SetUp() override { folder_ = testsupport::MakeTempFolder("storybook-presentation-demo"); }
  void TearDown() override { fs::remove_all(folder_); }

  testsupport::AppRun Play(const Demo& demo) {
    return testsupport::RunApp(
        STORYBOOK_BINARY,
        {"--headless", "--scene", demo.scene, "--script",
         (fs::path(STORYBOOK_ASSETS_DIR) / "scripts" / demo.script).string(), "--screenshots",
         shots().string(), "--data-dir", (folder_ / "data").string(), "--seed", "1"});
  }
  [[nodiscard]] fs::path shots() const { return folder_ / "shots"; }
  [[nodiscard]] double Brightness(const std::string& name, int columns = 1 << 30) const {
    return MeanBrightness(shots() / (name + ".png"), columns);
  }

  fs::path folder_;
};

TEST_P(PresentationDemoTest, TheScriptHoldsEveryExpectationAndWritesItsScreenshots) {
  const Demo& demo = GetParam();
  testsupport::AppRun run = Play(demo);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  for (const std::string& name : demo.screenshots)
    EXPECT_TRUE(fs::exists(shots() / (name + ".png"))) << name << "\n" << run.output;

  // The dimming and the cover must be drawn, not only switched on.
  if (std::string(demo.scene) == "Panel_Demo") {
    // A strip at the left edge that the panel body never covers: only the dimming changes it.
    constexpr int kStrip = 100;
    double game = Brightness("panel_game", kStrip);
    double opening = Brightness("panel_opening", kStrip);
    double open = Brightness("panel_open", kStrip);
    double closed = Brightness("panel_closed", kStrip);
    EXPECT_LT(opening, game);
    EXPECT_LT(open, opening);  // the background is still fading in half-way through
    EXPECT_GT(closed, open);
    EXPECT_NEAR(closed, game, 0.05);
  } else if (std::string(demo.scene) == "Fade_Demo_A") {
    double rest = Brightness("fade_a_rest");
    double fadingOut = Brightness("fade_out_mid");
    double fadingIn = Brightness("fade_b_opening");
    EXPECT_LT(fadingOut, rest - 0.1);
    EXPECT_LT(fadingIn, Brightness("fade_b_rest") - 0.1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Demos, PresentationDemoTest,
    testing::Values(Demo{"Panel_Demo",
                         "panel_demo.json",
                         {"panel_game", "panel_opening", "panel_open", "panel_three_stars",
                          "panel_closing", "panel_closed", "panel_closed_again"}},
                    Demo{"Fade_Demo_A",
                         "fade_demo.json",
                         {"fade_a_opening", "fade_a_rest", "fade_out_mid", "fade_b_opening",
                          "fade_b_rest", "fade_b_star", "fade_a_again"}},
                    Demo{"Physics_Demo",
                         "physics_demo.json",
                         {"physics_start", "physics_collected", "physics_landed"}}),
    [](const testing::TestParamInfo<Demo>& param) {
      std::string name = param.param.scene;
      std::erase(name, '_');
      return name;
    });

}  // namespace
