// The presentation demos played as a reader would: the win panel that pauses
// the game while it grows, the scene change through the cover fade, and the
// falling body that takes a collectable. Each script holds its own
// expectations; the screenshots are checked where the dimming is the point.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/scripted_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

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
    return e2e::PlayScript(demo.script, folder_ / "data", shots(),
                           {"--scene", demo.scene, "--seed", "1"});
  }
  [[nodiscard]] fs::path shots() const { return folder_ / "shots"; }
  [[nodiscard]] double Brightness(const std::string& name, int columns = 1 << 30) const {
    return e2e::MeanBrightness(shots() / (name + ".png"), columns);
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
