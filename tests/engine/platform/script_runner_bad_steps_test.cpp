// Steps whose durations cannot be played are refused with their reason: a
// typo must not pass as a short wait and let the script report success.
#include <gtest/gtest.h>

#include "engine/platform/headless/script_runner.h"
#include "tests/support/runtime_fixture.h"

namespace {

using nlohmann::json;

// Every object is drawn at the screen's origin; nothing else is known.
struct OriginPorts : engine::ScriptPorts {
  void FeedFrame(engine::Vec2, bool) override {}
  void FeedKey(const std::string&) override {}
  void FeedText(const std::string&) override {}
  std::optional<engine::Vec2> ScreenPointOf(const std::string&) override {
    return engine::Vec2{0, 0};
  }
  bool Screenshot(const std::filesystem::path&) override { return true; }
  std::optional<bool> ActiveOf(const std::string&) override { return std::nullopt; }
  std::optional<std::string> TextOf(const std::string&) override { return std::nullopt; }
  std::optional<int> PreferenceOf(const std::string&) override { return std::nullopt; }
  std::string ActiveSceneName() override { return "Demo"; }
};

class ScriptRunnerBadStepsTest : public testsupport::RuntimeTest {};

TEST_F(ScriptRunnerBadStepsTest, DurationsThatCannotBePlayedAreMalformedSteps) {
  const char* scripts[] = {
      R"([{"wait": -1}])",
      R"([{"wait": 1e300}])",
      R"([{"frames": -5}])",
      R"([{"frames": 2.5}])",
      R"([{"waitUntil": {"scene": "Other"}, "timeout": -1}])",
      R"([{"drag": {"from": "A", "to": "B", "seconds": -0.5}}])",
      R"([{"swipe": {"from": "A", "seconds": "soon"}}])",
  };
  for (const char* script : scripts) {
    OriginPorts ports;
    engine::ScriptRunner runner(rt(), ports, 1.0 / 60.0, dataDir() / "shots");
    ASSERT_TRUE(runner.LoadJson(json::parse(script), "test.json")) << script;
    EXPECT_FALSE(runner.Run()) << script;
    EXPECT_NE(runner.error().find("malformed step"), std::string::npos) << runner.error();
    EXPECT_EQ(runner.framesRun(), 0) << script;
  }
}

TEST_F(ScriptRunnerBadStepsTest, ZeroDurationsStillPlay) {
  OriginPorts ports;
  engine::ScriptRunner runner(rt(), ports, 1.0 / 60.0, dataDir() / "shots");
  ASSERT_TRUE(runner.LoadJson(json::parse(R"([{"frames": 0}, {"wait": 0}, {"frames": 2}])")));
  EXPECT_TRUE(runner.Run()) << runner.error();
  EXPECT_EQ(runner.framesRun(), 3);
}

}  // namespace
