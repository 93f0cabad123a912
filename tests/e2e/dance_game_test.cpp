// The dance game played by its scripts (assets/scripts/veduvad_game_*.json):
// every level won by pressing each falling arrow as it passes over its
// button (the script finds the lowest arrow, whatever lane the game drew),
// level 1 lost to the clock and tried again, and the whole story from
// the stage list to its last page (assets/scripts/veduvad_road.json).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/scripted_app.h"

namespace {

namespace fs = std::filesystem;

class DanceGameTest : public e2e::ScriptedGameTest {
 protected:
  DanceGameTest() : ScriptedGameTest("dance") {}
};

TEST_F(DanceGameTest, EachLevelIsWonByPressingUnderTheArrows) {
  for (int level : {1, 2, 3}) {
    const std::string name = "veduvad_game_" + std::to_string(level);
    const testsupport::AppRun run = Play(name + ".json");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* shot : {"_mid_play", "_later", "_win"})
      EXPECT_TRUE(fs::exists(shots_ / (name + shot + ".png"))) << name << shot;
  }
}

TEST_F(DanceGameTest, LevelOneIsLostToTheClockThenPlayedAgainAndWon) {
  const testsupport::AppRun run = Play("veduvad_game_1_lose_retry.json");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(shots_ / "veduvad_game_lose.png"));
}

TEST_F(DanceGameTest, TheStoryIsReadAndPlayedFromTheStageListToItsLastPage) {
  const testsupport::AppRun run = Play("veduvad_road.json");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
