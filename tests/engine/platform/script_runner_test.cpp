/*
 * Plays short scripts against fake ports and checks what the runner feeds, asks and reports. A
 * test first fills the fake's maps with what the script may ask about, then RunScript loads and
 * plays the script, and the test reads the recorded input or the runner's error. Every played
 * frame leaves one entry in the recorded frames, so durations can be checked by counting at 60
 * frames a second. The ports live through a whole test and their recordings add up over several
 * scripts, while the runner is made anew for each.
 */
#include "engine/platform/headless/script_runner.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/runtime_fixture.h"

namespace {

using nlohmann::json;

// Records what it is fed and answers questions from its maps. A path or key that a test has not
// entered gives nullopt, which is how a missing object or preference is played.
struct FakePorts : engine::ScriptPorts {
  struct FrameInput {
    engine::Vec2 pointer;
    bool down;
  };
  std::vector<FrameInput> frames;
  std::vector<std::string> keys, texts;
  std::map<std::string, engine::Vec2> points;
  std::map<std::string, bool> active;
  std::map<std::string, std::string> labels;
  std::map<std::string, int> prefs;
  std::vector<std::filesystem::path> shots;

  void FeedFrame(engine::Vec2 p, bool down) override { frames.push_back({p, down}); }
  void FeedKey(const std::string& k) override { keys.push_back(k); }
  void FeedText(const std::string& t) override { texts.push_back(t); }
  std::optional<engine::Vec2> ScreenPointOf(const engine::ObjectName& name) override {
    auto it = points.find(name.path);
    return it == points.end() ? std::nullopt : std::optional(it->second);
  }
  // Only the path is kept and no file is written; true tells the runner that the shot succeeded.
  bool Screenshot(const std::filesystem::path& file) override {
    shots.push_back(file);
    return true;
  }
  std::optional<bool> ActiveOf(const engine::ObjectName& name) override {
    auto it = active.find(name.path);
    return it == active.end() ? std::nullopt : std::optional(it->second);
  }
  std::optional<std::string> TextOf(const engine::ObjectName& name) override {
    auto it = labels.find(name.path);
    return it == labels.end() ? std::nullopt : std::optional(it->second);
  }
  std::optional<int> PreferenceOf(const std::string& key) override {
    auto it = prefs.find(key);
    return it == prefs.end() ? std::nullopt : std::optional(it->second);
  }
  std::string ActiveSceneName() override { return "Demo"; }
};

class ScriptRunnerTest : public testsupport::RuntimeTest {
 protected:
  // False means that either loading or playing failed, and a script that fails to load is not
  // played. The runner stays in its member so that its error can be read until the next call
  // replaces it.
  bool RunScript(const json& script) {
    runner = std::make_unique<engine::ScriptRunner>(rt(), ports, 1.0 / 60.0, dataDir() / "shots");
    return runner->LoadJson(script, "test.json") && runner->Run();
  }
  // Declared before the runner that is built on it, so it is destroyed after the runner.
  FakePorts ports;
  std::unique_ptr<engine::ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, PointerStepsFeedTheFramesInOrder) {
  ports.points["Canvas/Button"] = {100, 200};
  ASSERT_TRUE(RunScript(json::parse(R"([
    {"tap": "Canvas/Button"},
    {"drag": {"from": [0, 0], "to": [60, 0], "seconds": 0.05}},
    {"wait": 0.1}
  ])")))
      << runner->error();
  // The tap takes 2 frames, a press and a release. The drag takes 1 to press, 0.05 s * 60 = 3 to
  // move and 1 to release, and the wait 0.1 s * 60 = 6, which makes 13.
  ASSERT_EQ(ports.frames.size(), 2u + 1 + 3 + 1 + 6);
  EXPECT_TRUE(ports.frames[0].down);
  EXPECT_FLOAT_EQ(ports.frames[0].pointer.x, 100);
  EXPECT_FALSE(ports.frames[1].down);
  // The drag presses at its start, moves in equal steps while held and releases at the end.
  EXPECT_TRUE(ports.frames[2].down);
  // Frame 2 is the press at 0, so frame 3 is the first of three moves over 60 pixels: 60 / 3 = 20.
  EXPECT_FLOAT_EQ(ports.frames[3].pointer.x, 20);
  EXPECT_FLOAT_EQ(ports.frames[5].pointer.x, 60);
  EXPECT_TRUE(ports.frames[5].down);
  EXPECT_FALSE(ports.frames[6].down);
  EXPECT_EQ(rt().time().frameCount(), static_cast<uint64_t>(ports.frames.size()));
}

TEST_F(ScriptRunnerTest, ExpectationsPassOrFailWithTheDifference) {
  ports.active["Canvas/Panel"] = true;
  ports.labels["Canvas/Title"] = "Olá";
  ports.prefs["Musica"] = 30;
  struct Case {
    const char* expect;
    bool holds;
    const char* message;
  } cases[] = {
      {R"({"object": "Canvas/Panel", "active": true})", true, ""},
      {R"({"object": "Canvas/Panel", "active": false})", false, "is active, expected inactive"},
      {R"({"object": "Canvas/Nope", "active": true})", false, "no object 'Canvas/Nope'"},
      {R"({"object": "Canvas/Title", "text": "Olá"})", true, ""},
      {R"({"object": "Canvas/Title", "text": "Oi"})", false, "reads \"Olá\", expected \"Oi\""},
      {R"({"pref": "Musica", "equals": 30})", true, ""},
      {R"({"pref": "Geral", "equals": 100})", false, "'Geral' is absent"},
      {R"({"scene": "Demo"})", true, ""},
  };
  for (const Case& c : cases) {
    // The expectation becomes the single step of a script, which is why the errors below name step
    // 1: steps are counted from one.
    bool ran = RunScript(json::array({{{"expect", json::parse(c.expect)}}}));
    EXPECT_EQ(ran, c.holds) << c.expect;
    if (!c.holds) {
      EXPECT_NE(runner->error().find(c.message), std::string::npos) << runner->error();
      EXPECT_NE(runner->error().find("step 1"), std::string::npos) << runner->error();
    }
  }
}

TEST_F(ScriptRunnerTest, WaitUntilStopsWhenTrueAndFailsAfterItsTimeout) {
  ports.prefs["Decisions"] = 1;
  EXPECT_TRUE(RunScript(json::parse(R"([{"waitUntil": {"pref": "Decisions", "equals": 1}}])")));
  // The condition is tested before a frame is played, so one that already holds costs no time.
  EXPECT_TRUE(ports.frames.empty());
  EXPECT_FALSE(RunScript(
      json::parse(R"([{"waitUntil": {"pref": "Decisions", "equals": 2}, "timeout": 0.5}])")));
  EXPECT_NE(runner->error().find("still not true after"), std::string::npos);
  // The first script fed no frames, so these all come from the second: 0.5 s * 60 = 30.
  EXPECT_GE(ports.frames.size(), 30u);
}

TEST_F(ScriptRunnerTest, BadScriptsAreRefusedWithTheirReason) {
  // Gives the drag a start that can be found, so that its case fails for the missing "to" and not
  // for an unknown object.
  ports.points["A"] = {1, 1};
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {R"({"no": "steps"})", "expected a list of steps"},
      {R"([42])", "is not an object"},
      {R"([{"fly": 1}])", "unknown step"},
      {R"([{"tap": "Missing/Button"}])", "no drawn object at 'Missing/Button'"},
      {R"([{"wait": "soon"}])", "malformed step"},
      {R"([{"drag": {"from": "A"}}])", "needs \"to\""},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(RunScript(json::parse(c.script))) << c.script;
    EXPECT_NE(runner->error().find(c.message), std::string::npos) << runner->error();
  }
}

TEST_F(ScriptRunnerTest, KeysTextAndScreenshotsReachThePorts) {
  ASSERT_TRUE(RunScript(
      json::parse(R"([{"key": "Return"}, {"type": "ola 12"}, {"screenshot": "typed"}])")));
  EXPECT_EQ(ports.keys, std::vector<std::string>{"Return"});
  EXPECT_EQ(ports.texts, std::vector<std::string>{"ola 12"});
  ASSERT_EQ(ports.shots.size(), 1u);
  // The script gives a bare name; the runner puts it in the folder it was built with and adds
  // ".png".
  EXPECT_EQ(ports.shots[0], dataDir() / "shots" / "typed.png");
}

}  // namespace
