// The back key in the real executable, as a reader presses it: from a book
// to the stage list through the fade, nothing on the stage list or the
// language choice, and an open pop-up panel closes before anything else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/run_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class BackKeyTest : public testing::Test {
 protected:
  void SetUp() override { root_ = testsupport::MakeTempFolder("storybook-back-key"); }
  void TearDown() override {
    // With an error code remove_all reports a failure instead of throwing, so a file still in use
    // cannot fail a test that has passed.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  testsupport::AppRun Play(const char* steps, std::vector<std::string> args = {}) {
    fs::path script = root_ / "script.json";
    // The unnamed stream is closed at the end of this statement, so the whole script is on disk
    // before the app opens it.
    std::ofstream(script) << json{{"steps", json::parse(steps)}}.dump();
    args.insert(args.end(),
                {"--headless", "--seed", "1", "--data-dir", (root_ / "data").string(), "--script",
                 script.string(), "--screenshots", (root_ / "shots").string()});
    return testsupport::RunApp(STORYBOOK_BINARY, args);
  }
  fs::path root_;
};

TEST_F(BackKeyTest, FromABookToTheStageListWhereItDoesNothing) {
  // Three frames after the key the book must still be showing, so a jump without the fade would
  // fail. The later one-second wait gives a key wrongly accepted on the stage list time to show.
  testsupport::AppRun run = Play(R"js([
    {"frames": 2},
    {"comment": "The language choice ignores it."},
    {"key": "Escape"},
    {"wait": 1},
    {"expect": {"scene": "Inicio"}},
    {"tap": "CV_IdiomaPickScript/Escolha/Botoes/English"},
    {"waitUntil": {"scene": "StageSelect"}, "timeout": 2},
    {"wait": 0.7},
    {"tap": "Canvas/Lista/StageEntry(Clone)"},
    {"waitUntil": {"scene": "Basquete_Book_1"}, "timeout": 2},
    {"wait": 1},
    {"key": "Escape"},
    {"comment": "The usual fade: the book is still there for a moment."},
    {"frames": 3},
    {"expect": {"scene": "Basquete_Book_1"}},
    {"waitUntil": {"scene": "StageSelect"}, "timeout": 2},
    {"wait": 0.5},
    {"key": "Escape"},
    {"wait": 1},
    {"expect": {"scene": "StageSelect"}},
    {"expect": {"object": "Canvas/Titulo", "text": "Stories"}}
  ])js");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The clock text proves the pause. Had it kept counting down during the 0.7 second wait it would
// stand near 57.3, past the 57.5 awaited next, and that step would time out; if closing the panel
// did not resume it, it would stay near 58.0 and time out as well. The second key press finds no
// panel and leaves for the stage list.
TEST_F(BackKeyTest, AnOpenPanelClosesFirst) {
  testsupport::AppRun run = Play(R"js([
    {"frames": 2},
    {"waitUntil": {"object": "Canvas/Relogio/Tempo", "text": "58.0"}, "timeout": 3},
    {"tap": "Canvas/Ganhei"},
    {"wait": 0.7},
    {"key": "Escape"},
    {"comment": "Closing resumes the paused game and the scene stays."},
    {"waitUntil": {"object": "Canvas/Relogio/Tempo", "text": "57.5"}, "timeout": 1.5},
    {"expect": {"scene": "Panel_Demo"}},
    {"wait": 0.5},
    {"key": "Escape"},
    {"waitUntil": {"scene": "StageSelect"}, "timeout": 3}
  ])js",
                                 {"--scene", "Panel_Demo"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
