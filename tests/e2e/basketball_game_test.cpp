// The basketball game played to the end of each level by its scripts
// (assets/scripts/basquete_game_*.json): drags that score, the tries label,
// the stored level, the win panel's way on to the next book part, and level 1
// lost, tried again and won, with the pause panel on the way; and the whole
// story read and played to both endings (assets/scripts/basquete_road_*.json).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/scripted_app.h"

namespace {

namespace fs = std::filesystem;

class BasketballGameTest : public e2e::ScriptedGameTest {
 protected:
  BasketballGameTest() : ScriptedGameTest("basket") {}
};

TEST_F(BasketballGameTest, EachLevelIsWonByItsDragsAndContinuesTheStory) {
  for (int level = 1; level <= 3; ++level) {
    const std::string name = "basquete_game_" + std::to_string(level);
    const testsupport::AppRun run =
        Play(name + ".json", "Basquete_Game_" + std::to_string(level), 10 + level);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const char* shot : {"_aiming", "_flight", "_basket", "_win"})
      EXPECT_TRUE(fs::exists(shots_ / (name + shot + ".png"))) << name << shot;
  }
}

TEST_F(BasketballGameTest, LevelOneIsLostThenPlayedAfreshAndWon) {
  const testsupport::AppRun run = Play("basquete_game_1_lose_retry.json", "Basquete_Game_1", 5);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(shots_ / "basquete_game_lose.png"));
  EXPECT_TRUE(fs::exists(shots_ / "basquete_game_pause.png"));
}

// The whole story from a first launch: every book part and every level, to
// ending A (every friendly answer, in Portuguese) and to ending B (the other
// answers, in English), and back to the stage list.
TEST_F(BasketballGameTest, TheWholeStoryReachesBothEndings) {
  struct Road {
    const char* script;
    int seed;
    const char* endShot;
  };
  for (const Road& road : {Road{"basquete_road_a.json", 21, "road_a_the_end.png"},
                           Road{"basquete_road_b.json", 22, "road_b_the_end.png"}}) {
    const testsupport::AppRun run = Play(road.script, "Inicio", road.seed);
    EXPECT_EQ(run.exitCode, 0) << road.script << "\n" << run.output;
    EXPECT_TRUE(fs::exists(shots_ / road.endShot)) << road.script;
    FreshData();
  }
}

}  // namespace
