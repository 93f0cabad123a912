// The level set-up from the records, the tries label, the goal markers and
// the win, and the hoop and limits that recognise the thrown ball.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/prefs/preferences.h"
#include "engine/render/text_graphic.h"
#include "game/games/basketball/basquete_load_scene_info.h"
#include "game/games/basketball/scene_config_basquete.h"
#include "game/presentation/sc_call_scene.h"
#include "tests/game/games/basketball_fixture.h"

namespace basketballtest {
namespace {

using Storybook::BasqueteNextScene;
using Storybook::BasqueteTriesText;

// The text after the first colon is dropped whole and replaced by a space and the number, so "a:
// b: 9" with 1 gives "a: 1", and a label ending in its colon gains the space. The last two cases
// pin what is left when there is no colon to cut at: just the space and the number.
TEST(BasqueteTries, OnlyTheNumberAfterTheFirstColonChanges) {
  EXPECT_EQ(BasqueteTriesText("Tentativas: 3", 2), "Tentativas: 2");
  EXPECT_EQ(BasqueteTriesText("Tries:", 3), "Tries: 3");
  EXPECT_EQ(BasqueteTriesText("a: b: 9", 1), "a: 1") << "up to the first colon";
  EXPECT_EQ(BasqueteTriesText("Tentativas", 3), " 3") << "without a colon the words go";
  EXPECT_EQ(BasqueteTriesText("", 0), " 0");
}

// Each test writes its level records into the content folder first and then starts the scene,
// because the set-up picks among the records while it runs. The results are read back from the
// display, the player's position and the scene the win will call.
class LevelTest : public BasketballTest {
 protected:
  // The level comes from the "_Level" value inside the record, not from the file name, so two
  // files can claim the same level. The record's key for the baskets has an accent,
  // "_AcertosNecessários", which the display's own "_AcertosNecessarios" lacks. The scene name
  // goes into the JSON unescaped, so it must not hold quotes.
  void Record(const std::string& file, int level, int tries, int baskets, const std::string& scene,
              float x = -5) {
    WriteContent("ScriptableObjects/BasketLevelConfig/" + file + ".json",
                 R"({"type": "SO_BasqueteLevelConfig", "_Level": )" + std::to_string(level) +
                     R"(, "_PositionPlayer": [)" + std::to_string(x) + R"(, -2, 0],
                     "_Tentativas": )" +
                     std::to_string(tries) + R"(, "_AcertosNecessários": )" +
                     std::to_string(baskets) + R"(, "_NameSceneToCall": ")" + scene + R"("})");
  }
  // Runs the scene's start wiring: the scene configuration, then the set-up.
  void Start(int sceneLevel) {
    // The display begins with 3 tries and 3 baskets, numbers that the records here avoid for
    // tries, so a changed tries count can only have come from a record.
    Court(3, 3,
          R"(, {"name": "Proxima", "components": [{"type": "Sc_CallScene"}]},
             {"name": "Nivel", "components": [{"type": "SceneConfig_Basquete", "BasqueteLevel": )" +
              std::to_string(sceneLevel) +
              R"(}, {"type": "Basquete_LoadSceneInfo", "Player": "Nina",
              "MainCanvas": "Placar", "NextSceneWin": "Proxima"}]})");
    // The order matters: the first call stores the scene's level under "BasqueteLevel" and the
    // second picks its record by that stored value. The other way round, the set-up would look for
    // whatever level was stored before.
    Get("Nivel").GetComponent<Storybook::SceneConfig_Basquete>()->_SetConfig();
    Get("Nivel").GetComponent<Storybook::Basquete_LoadSceneInfo>()->_SetConfig();
  }
  std::string Next() { return Get("Proxima").GetComponent<Storybook::Sc_CallScene>()->SceneToCall; }
};

// The two level 2 records differ in every value, so 7 tries, 4 baskets, x -6 and Basquete_Book_9
// together show that the whole record came from Level2_b, with nothing mixed in from Level2_a.
TEST_F(LevelTest, TheStoredLevelPicksTheLastLoadedRecordOfThatLevel) {
  Record("Level1", 1, 5, 2, "Basquete_Book_2", -4);
  Record("Level2_a", 2, 6, 3, "Basquete_Book_3", -5);
  Record("Level2_b", 2, 7, 4, "Basquete_Book_9", -6);
  Start(2);
  EXPECT_EQ(engine::Preferences::GetInt("BasqueteLevel"), 2);
  EXPECT_EQ(display()._Tentativas, 7);
  EXPECT_EQ(display()._AcertosNecessarios, 4);
  EXPECT_EQ(Get("Nina").transform().position().x, -6);
  EXPECT_EQ(Next(), "Basquete_Book_9");
}

// Level 7 has no record, so level 1's values are used, while the logged message names the level
// that was asked for.
TEST_F(LevelTest, ALevelWithoutARecordPlaysLevelOneAndSaysWhichWasMissing) {
  Record("Level1", 1, 5, 2, "Basquete_Book_2", -4);
  Start(7);
  EXPECT_EQ(display()._Tentativas, 5);
  EXPECT_EQ(Next(), "Basquete_Book_2");
  EXPECT_TRUE(engine::Log::Contains("Nível de basquete sem configuração: 7"));
}

// This scene has no SceneConfig_Basquete, so nothing stores a level before the set-up reads it.
// The missing key counts as 0 and matches the level 0 record, whose 9 tries replace the court's 3.
TEST_F(LevelTest, AnAbsentKeyReadsAsLevelZero) {
  Record("Level0", 0, 9, 1, "Basquete_Book_2");
  Court(3, 3, R"(, {"name": "Proxima", "components": [{"type": "Sc_CallScene"}]},
           {"name": "Nivel", "components": [{"type": "Basquete_LoadSceneInfo", "Player": "Nina",
             "MainCanvas": "Placar", "NextSceneWin": "Proxima"}]})");
  Get("Nivel").GetComponent<Storybook::Basquete_LoadSceneInfo>()->_SetConfig();
  EXPECT_EQ(display()._Tentativas, 9);
}

TEST_F(LevelTest, PartFourSplitsByTheDecisionTotal) {
  // "stored" separates a total of 0 from no total at all; when it is false, "decisions" is not
  // used.
  struct Case {
    const char* what;
    bool stored;
    int decisions;
    const char* scene;
    const char* next;
  };
  const Case cases[] = {
      {"above 0", true, 2, "Basquete_Book_4", "Basquete_Book_4A"},
      {"zero", true, 0, "Basquete_Book_4", "Basquete_Book_4B"},
      {"negative", true, -3, "Basquete_Book_4", "Basquete_Book_4B"},
      {"absent", false, 0, "Basquete_Book_4", "Basquete_Book_4B"},
      {"other scenes unchanged", true, 5, "Basquete_Book_3", "Basquete_Book_3"},
  };
  for (const Case& c : cases) {
    // Without this, the "absent" row would read the -3 left by the "negative" row and still get
    // 4B, proving nothing about a missing key.
    engine::Preferences::DeleteAll();
    if (c.stored) engine::Preferences::SetInt("Decisions", c.decisions);
    EXPECT_EQ(BasqueteNextScene(c.scene), c.next) << c.what;
  }
}

TEST_F(BasketballTest, EachBasketLightsItsMarkerAndTheRequiredOneWins) {
  Court(5, 2);
  // The game state the win panel pauses, as in the game's scenes.
  Place(R"({"name": "Estado", "components": [{"type": "_GameState"}]})");
  ASSERT_EQ(Get("Placar/Gols").childCount(), 2) << "one marker per required basket";
  EXPECT_EQ(Get("Placar/Tentativas").GetComponent<engine::TextGraphic>()->text(), "Tentativas: 5");
  goals()._MarkPoint();
  // The marker grows over the 0.2 seconds the court gives as AnimTempo, so 0.3 is enough for it to
  // reach full size.
  Idle(0.3);
  EXPECT_EQ(goals()._Point, 1);
  // The inner child is the template's "Luz", which starts at scale 0; a marker is lit when its
  // "Luz" has grown to 1.
  EXPECT_NEAR(Get("Placar/Gols").child(0)->child(0)->transform().localScale().x, 1, 1e-4);
  EXPECT_EQ(Get("Placar/Gols").child(1)->child(0)->transform().localScale().x, 0);
  EXPECT_FALSE(PanelOpen("Ganhou"));
  // The second of two required baskets opens the panel within this same call, before any frame
  // runs.
  goals()._MarkPoint();
  EXPECT_TRUE(PanelOpen("Ganhou"));
  Idle(0.3);
  EXPECT_NEAR(Get("Placar/Gols").child(1)->child(0)->transform().localScale().x, 1, 1e-4)
      << "the winning basket's marker lights although the win panel stops play";
  Get("Ganhou").GetComponent<Storybook::_PanelSize>()->Close();
  Idle(0.6);
  goals()._MarkPoint();
  EXPECT_EQ(goals()._Point, 2) << "a basket without a marker changes nothing";
  EXPECT_FALSE(PanelOpen("Ganhou"));
}

class HoopTest : public BasketballTest {
 protected:
  // A hoop area at the origin and limits around it; a ball falls through.
  void Areas() {
    // Three required baskets keep the two counted here short of a win, so no win panel comes into
    // play.
    Court(5, 3);
    Place(
        R"({"name": "Aro", "components": [{"type": "BoxCollider2D", "size": [1, 0.4], "isTrigger": true},
                                            {"type": "GameBasquete_GoalAro"}]},
             {"name": "Limites", "components": [{"type": "BoxCollider2D", "size": [6, 6], "isTrigger": true},
                                                {"type": "Sc_LimitesDeMorte"}]})");
  }
  // With no gravity the ball keeps the speed it is given, so its place follows from time alone,
  // and a speed of 0 leaves it where it was put. The name decides whether the hoop and the limits
  // take it for a thrown ball.
  engine::SceneObject& Drop(const std::string& name, float y, float vy = 0) {
    Place(R"({"name": ")" + name + R"(", "transform": {"position": [0, )" + std::to_string(y) +
          R"(, 0]}, "components": [{"type": "Rigidbody2D", "gravityScale": 0},
             {"type": "CircleCollider2D", "radius": 0.1}]})");
    engine::SceneObject& ball = Get(name);
    ball.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, vy});
    return ball;
  }
};

// From y 1 at 4 units a second, the ball is near -1 after half a second, below the hoop's lower
// edge at -0.2 but still inside the limits, which end at -3.
TEST_F(HoopTest, AClonedBallCountsOnEveryLeavingAndIsRemovedOutsideTheLimits) {
  Areas();
  engine::SceneObject& ball = Drop("Bola(Clone)", 1, -4);
  Idle(0.5);
  EXPECT_EQ(goals()._Point, 1) << "down through the hoop";
  // Going up from about -1 for 1.5 seconds would take it to about 5, so it leaves the hoop a
  // second time and then passes the upper limit at 3.
  ball.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 4});
  Idle(1.5);
  EXPECT_EQ(goals()._Point, 2) << "back up through it counts again";
  EXPECT_EQ(rt().FindObject("Bola(Clone)"), nullptr) << "gone once past the limits";
}

TEST_F(HoopTest, OtherBodiesAndABallRemovedInsideTheHoopDoNotCount) {
  Areas();
  // The stone takes the same path through the hoop and on to about -5, past the lower limit, so
  // only its name sets it apart from a ball.
  Drop("Pedra", 1, -4);
  Idle(1.5);
  EXPECT_EQ(goals()._Point, 0);
  EXPECT_NE(rt().FindObject("Pedra"), nullptr) << "the limits leave other bodies alone";
  engine::SceneObject& ball = Drop("Bola(Clone)", 0);
  // The ball rests at the hoop's centre, and these frames let the hoop notice it before it is
  // destroyed; otherwise there would be no stay inside to end.
  Idle(0.1);
  rt().Destroy(ball);
  Idle(0.1);
  EXPECT_EQ(goals()._Point, 0) << "a ball taken away inside the hoop did not go through";
}

}  // namespace
}  // namespace basketballtest
