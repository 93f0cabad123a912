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
  std::optional<engine::Vec2> ScreenPointOf(const engine::ObjectName&) override {
    return engine::Vec2{0, 0};
  }
  bool Screenshot(const std::filesystem::path&) override { return true; }
  std::optional<bool> ActiveOf(const engine::ObjectName&) override { return std::nullopt; }
  std::optional<std::string> TextOf(const engine::ObjectName&) override { return std::nullopt; }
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

// Scripts come from outside the app: a deep nesting, a screenshot name that
// leads out of its folder, a number no preference can hold, or a label that
// is not UTF-8 each fail their step with a message, never crash.
TEST_F(ScriptRunnerBadStepsTest, HostileScriptsFailWithAMessage) {
  struct Ports : OriginPorts {
    int shots = 0;
    bool Screenshot(const std::filesystem::path&) override { return ++shots > 0; }
    std::optional<std::string> TextOf(const engine::ObjectName&) override {
      return "Ol\xe1 \xe2\xe2";
    }
  };
  const struct {
    std::string script;
    const char* message;
  } cases[] = {
      {std::string(100000, '[') + std::string(100000, ']'), "nesting deeper than"},
      {R"([{"screenshot": "../../x"}])", "without a folder part"},
      {R"([{"screenshot": "shots/x"}])", "without a folder part"},
      {R"([{"screenshot": ".."}])", "without a folder part"},
      {R"([{"expect": {"pref": "Musica", "equals": 1e30}}])", "not a whole number"},
      {R"([{"expect": {"pref": "Musica", "equals": 4294967296}}])", "not a whole number"},
      {R"([{"expect": {"object": "Canvas/T", "text": "Ola"}}])", "reads \"Ol\xef\xbf\xbd "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Ports ports;
    engine::ScriptRunner runner(rt(), ports, 1.0 / 60.0, dataDir() / "shots");
    EXPECT_FALSE(runner.LoadText(c.script, "test.json") && runner.Run());
    EXPECT_NE(runner.error().find(c.message), std::string::npos) << runner.error();
    EXPECT_EQ(ports.shots, 0);
  }
}

// A reader cannot touch what lies off the screen: a script step aimed there
// fails instead of pressing a spot no finger reaches.
TEST_F(ScriptRunnerBadStepsTest, ATargetOffTheScreenFailsItsStep) {
  struct Ports : OriginPorts {
    std::optional<engine::Vec2> ScreenSize() override { return engine::Vec2{1280, 720}; }
    std::optional<engine::Vec2> ScreenPointOf(const engine::ObjectName& name) override {
      if (name.path == "Below") return engine::Vec2{780, -36};
      if (name.path == "Right") return engine::Vec2{1280, 300};
      return engine::Vec2{780, 36};
    }
  };
  const struct {
    const char* script;
    bool plays;
  } cases[] = {
      {R"([{"tap": "Inside"}])", true},
      {R"([{"tap": "Below"}])", false},
      {R"([{"press": "Right"}])", false},
      {R"([{"drag": {"from": "Inside", "to": "Below"}}])", false},
      {R"([{"tap": [780, -36]}])", true},  // a point is taken as written
  };
  for (const auto& c : cases) {
    Ports ports;
    engine::ScriptRunner runner(rt(), ports, 1.0 / 60.0, dataDir() / "shots");
    ASSERT_TRUE(runner.LoadJson(json::parse(c.script), "test.json")) << c.script;
    EXPECT_EQ(runner.Run(), c.plays) << c.script << ": " << runner.error();
    if (!c.plays) {
      EXPECT_NE(runner.error().find("is off the screen"), std::string::npos);
    }
  }
}

}  // namespace
