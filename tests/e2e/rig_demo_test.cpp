// The rig demo played as a reader would: the buttons play Nina's animations by
// name, and the screenshots show her in a different pose for each one.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/scripted_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

// Mean difference of two screenshots (0 to 1) inside a box given from the
// bottom-left, where the big Nina stands.
double Difference(const fs::path& a, const fs::path& b) {
  e2e::Surface x = e2e::LoadRgba(a);
  e2e::Surface y = e2e::LoadRgba(b);
  if (!x || !y || x->w != y->w || x->h != y->h) return -1;
  const int x0 = x->w * 25 / 100, x1 = x->w * 70 / 100;
  const int y0 = x->h * 15 / 100, y1 = x->h * 80 / 100;  // rows counted from the top
  double sum = 0;
  for (int row = y0; row < y1; ++row) {
    const auto* p = static_cast<const Uint8*>(x->pixels) + row * x->pitch;
    const auto* q = static_cast<const Uint8*>(y->pixels) + row * y->pitch;
    for (int col = 4 * x0; col < 4 * x1; ++col)
      if (col % 4 != 3) sum += std::abs(p[col] - q[col]);
  }
  return sum / (255.0 * 3 * (x1 - x0) * (y1 - y0));
}

TEST(RigDemoTest, EachAnimationShowsNinaInAnotherPose) {
  fs::path folder = testsupport::MakeTempFolder("storybook-rig-demo");
  testsupport::AppRun run = e2e::PlayScript("rig_demo.json", folder / "data", folder / "shots",
                                            {"--scene", "Rig_Demo", "--seed", "1"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> poses = {"rig_idle_ball", "rig_throw_flick", "rig_idle",
                                          "rig_cheer"};
  for (const char* name : {"rig_idle_ball", "rig_throw_crouch", "rig_throw_flick",
                           "rig_throw_release", "rig_idle", "rig_cheer", "rig_idle_ball_again"})
    ASSERT_TRUE(fs::exists(folder / "shots" / (std::string(name) + ".png"))) << name;
  for (std::size_t i = 0; i < poses.size(); ++i) {
    for (std::size_t k = i + 1; k < poses.size(); ++k) {
      double d = Difference(folder / "shots" / (poses[i] + ".png"),
                            folder / "shots" / (poses[k] + ".png"));
      // The same pose differs by nothing; these differ by whole limbs and the ball.
      EXPECT_GT(d, 0.01) << poses[i] << " and " << poses[k];
    }
  }
  fs::remove_all(folder);
}

}  // namespace
