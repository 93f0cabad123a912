// The runner played by its scripts (assets/scripts/runner_game_*.json): every
// level run to its finish by swipes (jumps over gaps and logs, a crouch under
// a branch), its leaves counted on the label and kept in the save file once
// the win panel's continue is pressed; level 1 lost in the river and tried
// again; and the whole story from the stage list to both endings
// (assets/scripts/runner_road_*.json).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/nrbf.h"
#include "tests/e2e/scripted_app.h"

namespace {

namespace fs = std::filesystem;

class RunnerGameTest : public e2e::ScriptedGameTest {
 protected:
  RunnerGameTest() : ScriptedGameTest("runner") {}
  // The leaves in the save file, as the project's reader reads it; -1 when refused.
  int SavedLeaves() {
    const auto bytes = engine::ReadWholeFile(data_ / "PlayerData.dat");
    if (!bytes) return -1;
    const engine::NrbfRead read =
        engine::ReadSingleInt32Class(*bytes, "Runner_PlayerData", "Folhas");
    return read ? *read.value : -1;
  }
};

TEST_F(RunnerGameTest, EachLevelIsRunToItsFinishAndItsLeavesAreSaved) {
  struct Level {
    int level;
    int leaves;
  };
  for (const Level& l : {Level{1, 9}, Level{2, 10}, Level{3, 11}}) {
    const std::string name = "runner_game_" + std::to_string(l.level);
    const testsupport::AppRun run =
        Play(name + ".json", "Runner_Game_" + std::to_string(l.level), 40 + l.level);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(SavedLeaves(), l.leaves) << name;
    for (const char* shot : {"_running", "_in_the_air", "_crouching", "_taking_a_leaf", "_win"})
      EXPECT_TRUE(fs::exists(shots_ / (name + shot + ".png"))) << name << shot;
    FreshData();
  }
}

// The lost run's leaves never reach the file: only the won run's are there.
TEST_F(RunnerGameTest, LevelOneIsLostInTheRiverThenRunAgainAndWon) {
  const testsupport::AppRun run = Play("runner_game_1_lose_retry.json", "Runner_Game_1", 45);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(shots_ / "runner_game_lose.png"));
  EXPECT_EQ(SavedLeaves(), 9);
}

// From a first launch: every book part and every level, to ending A (every
// kind answer, in Portuguese) and to ending B (the other answers, in
// Spanish), back to the stage list; the leaves of all three levels are kept.
TEST_F(RunnerGameTest, TheWholeStoryReachesBothEndings) {
  for (const char* road : {"runner_road_a.json", "runner_road_b.json"}) {
    const testsupport::AppRun run = e2e::PlayScript(road, data_, shots_);
    EXPECT_EQ(run.exitCode, 0) << road << "\n" << run.output;
    EXPECT_EQ(SavedLeaves(), 30) << road;
    FreshData();
  }
  for (const char* shot : {"runner_road_a_4_the_end.png", "runner_road_b_4_the_end.png"})
    EXPECT_TRUE(fs::exists(shots_ / shot)) << shot;
}

}  // namespace
