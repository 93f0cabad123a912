// The figure-pairs game played by its scripts (assets/scripts/dazodoruz_game_*.json):
// every level won by pressing two cards with the same sock, pair after pair
// (the script finds them on the board the game dealt),
// level 1 first showing a card pressed twice and a mismatch; and the whole
// story from the stage list to its last page (assets/scripts/dazodoruz_road.json).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/scripted_app.h"

namespace {

namespace fs = std::filesystem;

class PairsGameTest : public e2e::ScriptedGameTest {
 protected:
  PairsGameTest() : ScriptedGameTest("pairs") {}
};

TEST_F(PairsGameTest, EachLevelIsWonPairByPair) {
  for (int level : {1, 2, 3}) {
    const std::string name = "dazodoruz_game_" + std::to_string(level);
    const testsupport::AppRun run = Play(name + ".json");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* shot : {"_selected", "_bad_pair", "_pair", "_win"})
      EXPECT_TRUE(fs::exists(shots_ / (name + shot + ".png"))) << name << shot;
  }
}

TEST_F(PairsGameTest, TheStoryIsReadAndPlayedFromTheStageListToItsLastPage) {
  const testsupport::AppRun run = Play("dazodoruz_road.json");
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
