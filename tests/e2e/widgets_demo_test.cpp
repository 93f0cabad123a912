// The widgets demo played as a reader would: a button, the music slider, the
// grid, the console and the dropdown, with screenshots of what was drawn.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/e2e/scripted_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

TEST(WidgetsDemoTest, TheScriptedSessionHoldsEveryExpectationAndStoresTheVolume) {
  std::filesystem::path folder = testsupport::MakeTempFolder("storybook-widgets-demo");
  testsupport::AppRun run =
      e2e::PlayScript("demo_widgets.json", folder / "data", folder / "shots", {"--scene", "Demo"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::exists(folder / "shots" / "demo_widgets.png")) << run.output;
  std::ifstream prefs(folder / "data" / "preferences.json");
  nlohmann::json stored = nlohmann::json::parse(prefs, nullptr, false);
  ASSERT_TRUE(stored.is_object()) << run.output;
  EXPECT_EQ(stored.value("Musica", -1), 30);
  EXPECT_EQ(stored.value("Narracao", -1), 50);
  std::filesystem::remove_all(folder);
}

}  // namespace
