// The seams where a child could fall off the road, played with the real
// executable: the back key on every kind of game panel (and pressed twice, and
// during the fade after Continue), a double tap on "Try again" and taps mashed
// during a level's start, and each story's progress resumed from the stage
// list. Each case starts from a content script played up to a panel, so it
// follows the levels as they are made.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/scripted_app.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class SeamsTest : public e2e::ScriptedGameTest {
 protected:
  SeamsTest() : ScriptedGameTest("seams") {}

  // The content script `name`, cut after its screenshot `shot`, followed by `more`.
  static json PlayedUpTo(const std::string& name, const std::string& shot, const char* more) {
    std::ifstream in(fs::path(STORYBOOK_ASSETS_DIR) / "scripts" / name);
    json script = json::parse(in);
    json steps = json::array();
    for (const json& step : script["steps"]) {
      steps.push_back(step);
      if (step.contains("screenshot") && step["screenshot"] == shot) break;
    }
    EXPECT_EQ(steps.back().value("screenshot", ""), shot) << name;
    for (const json& step : json::parse(more)) steps.push_back(step);
    script["steps"] = steps;
    return script;
  }
  testsupport::AppRun Run(const json& script) {
    const fs::path file = shots_ / "seam.json";
    std::ofstream(file) << script.dump();
    return testsupport::RunApp(STORYBOOK_BINARY,
                               {"--headless", "--script", file.string(), "--screenshots",
                                shots_.string(), "--data-dir", data_.string()});
  }
};

// On a win panel the back key goes on with the story, and a second press
// during the change of scene does not turn it into a trip to the stage list.
TEST_F(SeamsTest, BackOnAWinPanelContinuesTheStoryOnce) {
  struct Win {
    const char* script;
    const char* shot;
    const char* next;
  };
  for (const Win& win : {Win{"basquete_game_1.json", "basquete_game_1_win", "Basquete_Book_2"},
                         Win{"runner_game_1.json", "runner_game_1_win", "Runner_Book_2"}}) {
    const std::string more = std::string(R"([
      {"key": "Escape"}, {"frames": 2}, {"key": "Escape"},
      {"waitUntil": {"scene": ")") +
                             win.next + R"("}, "timeout": 3},
      {"frames": 3}, {"key": "Escape"}, {"wait": 1.5},
      {"expect": {"scene": ")" +
                             win.next + R"("}}])";
    const testsupport::AppRun run = Run(PlayedUpTo(win.script, win.shot, more.c_str()));
    EXPECT_EQ(run.exitCode, 0) << win.script << "\n" << run.output;
    FreshData();
  }
}

// On a lose panel the back key is its way to the stories; it never closes
// the panel into a game with no tries, or a runner standing in the river.
TEST_F(SeamsTest, BackOnALosePanelGoesToTheStories) {
  for (const auto& [script, shot] :
       {std::pair{"basquete_game_1_lose_retry.json", "basquete_game_lose"},
        std::pair{"runner_game_1_lose_retry.json", "runner_game_lose"}}) {
    const testsupport::AppRun run = Run(PlayedUpTo(script, shot, R"([
      {"key": "Escape"},
      {"waitUntil": {"scene": "StageSelect"}, "timeout": 3}])"));
    EXPECT_EQ(run.exitCode, 0) << script << "\n" << run.output;
    FreshData();
  }
}

// The pause panel is the one the back key closes; pressed twice quickly it
// closes the panel only, and a later press leaves the game.
TEST_F(SeamsTest, BackClosesThePausePanelOnceThenLeaves) {
  const testsupport::AppRun run =
      Run(PlayedUpTo("basquete_game_1_lose_retry.json", "basquete_game_pause", R"([
      {"expect": {"object": "Interface/Paineis/Pausa/Conteudo/Continuar", "interactable": true}},
      {"key": "Escape"}, {"frames": 3}, {"key": "Escape"}, {"wait": 1},
      {"expect": {"scene": "Basquete_Game_1"}},
      {"expect": {"object": "Interface/Paineis/Pausa/Conteudo", "active": false}},
      {"expect": {"object": "Interface/Tentativas/Texto", "text": "Tentativas: 6"}},
      {"key": "Escape"},
      {"waitUntil": {"scene": "StageSelect"}, "timeout": 3}])"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// A double tap on "Try again", and taps mashed while the fresh level fades
// in, spend no try: those presses began before the level was ready.
TEST_F(SeamsTest, TapsBeforeALevelIsReadySpendNoTry) {
  const testsupport::AppRun run =
      Run(PlayedUpTo("basquete_game_1_lose_retry.json", "basquete_game_lose", R"([
      {"tap": "Interface/Paineis/Derrota/Conteudo/DeNovo"},
      {"frames": 4},
      {"tap": [468, 190]},
      {"wait": 0.1}, {"tap": [700, 300]},
      {"wait": 0.1}, {"tap": [760, 430]},
      {"wait": 0.1}, {"tap": [500, 250]},
      {"wait": 3},
      {"expect": {"scene": "Basquete_Game_1"}},
      {"expect": {"object": "Interface/Tentativas/Texto", "text": "Tentativas: 6"}}])"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Each story keeps its own place and decision total: after Nina's first part
// (a total of 1) and Juju's first part read in between (which starts its own
// total from 0), Nina's entry asks, and "go on" opens her game with her total.
TEST_F(SeamsTest, AStoryLeftAfterItsFirstPartIsResumedWithItsOwnTotal) {
  ASSERT_EQ(e2e::PlayScript("basquete_book_1_pt.json", data_, shots_).exitCode, 0);
  const testsupport::AppRun run =
      Run(json::parse(R"js({"scene": "StageSelect", "seed": 3, "steps": [
      {"wait": 0.8},
      {"comment": "Juju's story, the fourth entry: its first part starts a total of its own."},
      {"tap": [1107, 393]},
      {"waitUntil": {"scene": "Runner_Book_1"}, "timeout": 2},
      {"wait": 1},
      {"expect": {"pref": "Decisions", "equals": 0}},
      {"key": "Escape"},
      {"waitUntil": {"scene": "StageSelect"}, "timeout": 3},
      {"wait": 0.8},
      {"expect": {"object": "Canvas/Retomar", "active": false}},
      {"tap": "Canvas/Lista/StageEntry(Clone)"},
      {"waitUntil": {"object": "Canvas/Retomar/Continuar", "interactable": true}, "timeout": 2},
      {"screenshot": "resume_choice"},
      {"comment": "A hurried second tap on the entry's place chooses nothing."},
      {"tap": [640, 300]},
      {"expect": {"scene": "StageSelect"}},
      {"wait": 1},
      {"tap": "Canvas/Retomar/Continuar"},
      {"waitUntil": {"scene": "Basquete_Game_1"}, "timeout": 2},
      {"expect": {"pref": "Decisions", "equals": 1}}]})js"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(shots_ / "resume_choice.png"));
}

// A story whose ending was read starts from its first part, and its entry
// shows the star.
TEST_F(SeamsTest, AFinishedStoryStartsAfreshAndShowsItsStar) {
  ASSERT_EQ(e2e::PlayScript("basquete_road_a.json", data_, shots_, {"--seed", "21"}).exitCode, 0);
  const testsupport::AppRun run =
      Run(json::parse(R"js({"scene": "StageSelect", "seed": 3, "steps": [
      {"wait": 0.8},
      {"expect": {"object": "Canvas/Lista/StageEntry(Clone)/Lido", "active": true}},
      {"tap": "Canvas/Lista/StageEntry(Clone)"},
      {"waitUntil": {"scene": "Basquete_Book_1"}, "timeout": 2}]})js"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
