// The dance game on a small stage: one or two step buttons, items placed by
// hand or dropped by the spawner, the score label and the floating numbers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/rig_player.h"
#include "engine/anim/tweens.h"
#include "engine/content/instantiate.h"
#include "engine/content/resources.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/kit/countdown.h"
#include "engine/physics/physics_world.h"
#include "engine/prefs/preferences.h"
#include "engine/render/text_graphic.h"
#include "engine/ui/input.h"
#include "game/games/dance-steps/veduvad_click_collider.h"
#include "game/games/dance-steps/veduvad_pontos.h"
#include "game/games/dance-steps/veduvad_random_passo.h"
#include "game/games/dance-steps/veduvad_set_level_config_game.h"
#include "game/presentation/level_ease.h"
#include "game/presentation/veduvad_sc_number_up.h"
#include "game/register_game_types.h"
#include "tests/game/games/game_scene_fixture.h"

namespace {

using Storybook::Veduvad_ClickCollider;
using Storybook::Veduvad_Pontos;

// The stage is laid out in world units and most tests call the judge's PressAt directly, so no
// pointer or camera is needed. A press finds a button, looks for a step item near it, changes the
// score and adds a floating number under "Numeros"; the tests read those results back by object
// name. Stage must run before anything that asks for the judge or the score.
class DanceTest : public testsupport::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    MountContent(STORYBOOK_ASSETS_DIR);
    // These tests play the designed level table.
    engine::Preferences::SetInt(Storybook::LevelEase::kAsDesignedKey, 1);
  }

  // Two buttons 200 units apart (dancer 0 and dancer 2), the score, the number template.
  void Stage(int points = 0, const std::string& more = "") {
    // The number in each button's name chooses the dancer, 01 giving index 0 and 03 giving index
    // 2. The boxes span x from -30 to 30 and from 170 to 230, which leaves a gap between them for
    // presses that hit no button. The label starts empty, so any text in it was written by the
    // score.
    Place(R"(
      {"name": "Pontos", "components": [{"type": "TextLabel", "text": ""},
        {"type": "Veduvad_Pontos", "_Points2Win": 1500, "Points": )" +
          std::to_string(points) + R"(}]},
      {"name": "Numeros"},
      {"name": "BT_Rosa_01", "transform": {"position": [0, 0, 0]},
       "components": [{"type": "BoxCollider2D", "size": [60, 60]}]},
      {"name": "BT_Verde_03", "transform": {"position": [200, 0, 0]},
       "components": [{"type": "BoxCollider2D", "size": [60, 60]}]},
      {"name": "Juiz", "components": [{"type": "Veduvad_ClickCollider", "GO_Number": "templates/dance_number",
        "PanelNumber": "Numeros", "ScriptPoints": "Pontos"}]})" +
          more);
    // One frame lets the new components start, so the label is already written when a test first
    // reads it.
    Idle(kFrame);
  }
  // A step item falling slowly as the spawner's do, destroyed when its fall completes.
  void Item(const std::string& name, engine::Vec2 at) {
    Place(
        R"({"name": ")" + name + R"(", "transform": {"position": [)" + std::to_string(at.x) + "," +
        std::to_string(at.y) +
        R"(, 0]}, "components": [{"type": "CircleCollider2D", "radius": 20, "isTrigger": true}]})");
    // The tween's callback keeps a Ref and not a plain pointer, because a hit can destroy the item
    // long before the fall completes; the callback then finds nothing and does nothing.
    engine::Ref<engine::SceneObject> item(Find(name));
    // One unit in 100 seconds keeps the item practically still during a test, yet a hit still has
    // to deal with an item whose tween is running.
    engine::Tweens::Move(*item.Get(), {at.x, at.y - 1, 0}, 100).OnComplete([item] {
      if (engine::SceneObject* o = item.Get()) engine::Runtime::Current().Destroy(*o);
    });
  }
  Veduvad_ClickCollider& judge() { return *Find("Juiz")->GetComponent<Veduvad_ClickCollider>(); }
  Veduvad_Pontos& score() { return *Find("Pontos")->GetComponent<Veduvad_Pontos>(); }
  std::string Label(const std::string& path) {
    return Find(path)->GetComponent<engine::TextGraphic>()->text();
  }
  // The floating numbers shown so far, in order.
  std::vector<engine::SceneObject*> Numbers() {
    // The panel owns the numbers and these are plain pointers, so gather them again after anything
    // that may remove one.
    std::vector<engine::SceneObject*> out;
    for (const auto& n : Find("Numeros")->children()) out.push_back(n.get());
    return out;
  }
};

TEST(DanceLevels, TheTableAndNothingForOtherLevels) {
  struct Row {
    int level, points;
    float respawn, game;
  } rows[] = {{1, 1500, 0.8f, 90}, {2, 2000, 0.6f, 80}, {3, 3000, 0.4f, 70}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.level);
    const auto row = Storybook::VeduvadLevel(r.level);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->pointsToWin, r.points);
    EXPECT_FLOAT_EQ(row->respawnSeconds, r.respawn);
    EXPECT_FLOAT_EQ(row->gameSeconds, r.game);
  }
  // Levels outside 1 to 3 give an empty result rather than a nearest row, which lets the set-up
  // leave a scene's own values alone.
  for (int other : {0, 4, -1}) EXPECT_FALSE(Storybook::VeduvadLevel(other));
}

// When a name holds both 01 and 03, the 03 decides in either order. "BT_Sem" has no number and
// keeps the previous index. In the other rows the previous index differs from the expected one, so
// a name that was not recognised would show.
TEST(DanceButtons, TheIndexOfAButtonName) {
  struct Case {
    const char* name;
    int previous, index;
  } cases[] = {{"BT_01", 3, 0},    {"BT_Azul_02", 0, 1}, {"BT_04", 0, 3},
               {"BT_01_03", 0, 2}, {"BT_03_01", 3, 2},   {"BT_Sem", 2, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(Storybook::DancerIndexFor(c.name, c.previous), c.index) << c.name;
}

TEST_F(DanceTest, LevelSetUpReadsTheStoreAndLeavesTheBeatUnderWay) {
  // The level is stored before the scene is placed, because the set-up reads it when it starts, in
  // the frame run below.
  engine::Preferences::SetInt("VeduvadLevel", 2);
  Place(R"(
    {"name": "Pontos", "components": [{"type": "TextLabel"}, {"type": "Veduvad_Pontos", "_Points2Win": 7}]},
    {"name": "Batida", "components": [{"type": "Countdown", "startValue": 5, "currentTime": 3, "playOnStart": false}]},
    {"name": "Relogio", "components": [{"type": "Countdown", "startValue": 5, "currentTime": 3, "playOnStart": false}]},
    {"name": "Nivel", "components": [{"type": "Veduvad_SetLevelConfigGame", "PointManager": "Pontos",
      "RespownTime": "Batida", "GameTime": "Relogio"}]})");
  Idle(kFrame);
  EXPECT_EQ(score()._Points2Win, 2000);
  const auto* beat = Find("Batida")->GetComponent<engine::Countdown>();
  const auto* clock = Find("Relogio")->GetComponent<engine::Countdown>();
  EXPECT_FLOAT_EQ(beat->startValue, 0.6f);
  // Both countdowns begin alike, with 5 and 3, and neither plays on start, so the values stay
  // exact. Only the game clock is refilled to its new start value; the beat gets 0.6 as its start
  // value but keeps the 3 seconds it had left.
  EXPECT_FLOAT_EQ(beat->currentTime, 3);
  EXPECT_FLOAT_EQ(clock->startValue, 80);
  EXPECT_FLOAT_EQ(clock->currentTime, 80);
  // Another level keeps the scene's values.
  Find("Nivel")->GetComponent<Storybook::Veduvad_SetLevelConfigGame>()->SetLevel(9);
  // Level 9 has no row in the table, so the 2000 points set for level 2 remain.
  EXPECT_EQ(score()._Points2Win, 2000);
}

TEST_F(DanceTest, AHitTakesOnlyTheFirstItemNearTheButton) {
  Stage();
  EXPECT_EQ(Label("Pontos"), "0 / 1500");
  // Both items lie 10 units from the button's centre, one above and one below, so both are within
  // reach and only the rule of one item per press can spare one.
  Item("Pb_ButtonFall_A", {0, 10});
  Item("Pb_ButtonFall_B", {0, -10});
  Idle(kFrame);
  judge().PressAt({0, -100});  // below the button: the upward ray finds it
  Idle(kFrame);
  // Which of the two is taken is left open; the test counts what remains instead of naming the
  // item.
  const int left = (Find("Pb_ButtonFall_A") ? 1 : 0) + (Find("Pb_ButtonFall_B") ? 1 : 0);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(score().Points, 20);
  EXPECT_EQ(Label("Pontos"), "20 / 1500");
  ASSERT_EQ(Numbers().size(), 1u);
  EXPECT_EQ(Numbers()[0]->GetComponentInChildren<engine::TextGraphic>()->text(), "20");
  EXPECT_EQ(judge().iPlayerPasso, 0);
}

// One item is a step item but 80 units up, the other is only 5 units away but lacks the step
// item's name, so the press must fail on distance for one and on the name for the other.
TEST_F(DanceTest, AMissCostsFiveShowsARedNumberAboveTheButtonAndStillPicksItsDancer) {
  Stage();
  Item("Pb_ButtonFall_Longe", {200, 80});  // beyond reach of the second button
  Item("Enfeite", {200, 5});               // near, but not a step item
  Idle(kFrame);
  judge().PressAt({200, 0});
  // A score never shows below nothing: a miss at 0 keeps 0.
  EXPECT_EQ(score().Points, 0);
  EXPECT_EQ(Label("Pontos"), "0 / 1500");
  EXPECT_EQ(judge().iPlayerPasso, 2);
  ASSERT_EQ(Numbers().size(), 1u);
  const auto* text = Numbers()[0]->GetComponentInChildren<engine::TextGraphic>();
  EXPECT_EQ(text->text(), "-5");
  EXPECT_EQ(text->color(), Storybook::NumberUpColor(-5));
  EXPECT_FLOAT_EQ(Numbers()[0]->transform().position().x, 200);
  // 30 is half the button's height of 60, and 36 is the gap above its top edge.
  EXPECT_FLOAT_EQ(Numbers()[0]->transform().position().y, 30 + 36)
      << "above the button's top, clear of the arrow drawn on it";
  EXPECT_TRUE(Find("Pb_ButtonFall_Longe"));
  // Not a button under the press: nothing is judged.
  judge().PressAt({100, 0});
  // The upward ray from x 100 passes between the two boxes, so there is no button to judge.
  EXPECT_EQ(score().Points, 0);
  // From 8 points the first miss takes the full five and leaves 3; the second would give -2 and is
  // held at 0.
  score()._AddPoints(8);
  judge().PressAt({200, 0});
  EXPECT_EQ(score().Points, 3);
  judge().PressAt({200, 0});
  EXPECT_EQ(Label("Pontos"), "0 / 1500");
}

// The win is checked at each hit and not remembered, so whatever listens to OnWin must cope with
// being called again while play goes on.
TEST_F(DanceTest, WinningRunsOnWinAtEveryLaterHit) {
  Stage(1470);
  int wins = 0;
  score().OnWin.AddListener([&] { ++wins; });
  for (int i = 0; i < 3; ++i) {
    // Each round needs a new name, since Item looks up the object it has just placed by name.
    Item("Pb_ButtonFall_" + std::to_string(i), {0, 0});
    Idle(kFrame);
    judge().PressAt({0, 0});
    Idle(kFrame);
  }
  // 1490 is short; 1510 and 1530 each win.
  EXPECT_EQ(score().Points, 1530);
  EXPECT_EQ(wins, 2);
}

TEST_F(DanceTest, APausedGameJudgesNoPress) {
  Stage();
  rt().time().SetTimeScale(0);
  // The press goes through the pointer and a whole frame instead of PressAt, so the judge's own
  // frame update has to hold it back. The empty number list is the telling check: a judged miss
  // would also leave the score at 0, but it would show a number.
  engine::Input::BeginFrame();
  engine::Input::FeedPointer({640, 360}, true);
  rt().Frame(kFrame);
  EXPECT_EQ(score().Points, 0);
  EXPECT_TRUE(Numbers().empty());
}

TEST_F(DanceTest, TheFloatingNumberRisesAndFades) {
  Place(R"({"name": "Numeros"})");
  engine::SceneObject* number = engine::Instantiate(
      *engine::Resources::Load<engine::ObjectTemplate>("templates/dance_number"), {5, 10, 0}, 0,
      Find("Numeros"));
  ASSERT_TRUE(number);
  number->GetComponent<Storybook::Veduvad_Sc_NumberUp>()->_SetValue(20);
  const auto* text = number->GetComponentInChildren<engine::TextGraphic>();
  EXPECT_EQ(text->text(), "20");
  // The colour depends on the kind of result and not its size, so 20 looks like 1, while 0 already
  // counts as a miss. It is read before the frames below, because the fade changes its alpha.
  EXPECT_EQ(text->color(), Storybook::NumberUpColor(1));
  EXPECT_NE(Storybook::NumberUpColor(0), Storybook::NumberUpColor(1)) << "a miss reads apart";
  Idle(3.0);
  // The number started at y 10, so it has risen 20 units, and 3 seconds are enough for both the
  // rise and the fade to end.
  EXPECT_NEAR(number->transform().position().y, 30, 1e-3);
  for (const auto* graphic : number->GetComponentsInChildren<engine::Graphic>())
    EXPECT_NEAR(graphic->color().a, 0, 1e-3) << "the number fades out with its pill";
}

TEST_F(DanceTest, TheSpawnerDropsOneItemASecondLaterAndRemovesItAtTheBottom) {
  std::string lanes;
  for (const char* lane : {"A", "B", "C", "D"}) {
    // Each lane lists the item to copy, the object it is dropped under and the point it falls to.
    // All four lanes share the same start and end, so the checks hold whichever lane is drawn. The
    // leading comma continues the component's JSON after its type.
    lanes += std::string(R"(,"Ponto)") + lane + R"(": ["Moldes/Pb_ButtonFall_)" + lane +
             R"(", "Queda", "Fundo"])";
  }
  Place(R"(
    {"name": "Moldes", "active": false, "children": [
      {"name": "Pb_ButtonFall_A", "transform": {"position": [0, 300, 0]}},
      {"name": "Pb_ButtonFall_B", "transform": {"position": [0, 300, 0]}},
      {"name": "Pb_ButtonFall_C", "transform": {"position": [0, 300, 0]}},
      {"name": "Pb_ButtonFall_D", "transform": {"position": [0, 300, 0]}}]},
    {"name": "Queda", "transform": {"position": [40, 100, 0]}},
    {"name": "Fundo", "transform": {"position": [-60, 0, 0]}},
    {"name": "Chuva", "components": [{"type": "Veduvad_RandomButtonFalls")" +
        lanes + "}]}");
  // The two waits bracket the first drop: nothing after 0.9 seconds, one item after 1.1.
  Idle(0.9);
  engine::SceneObject* drop = Find("Queda");
  EXPECT_TRUE(drop->children().empty());
  Idle(0.2);
  ASSERT_EQ(drop->children().size(), 1u);
  engine::SceneObject* item = drop->children()[0].get();
  // The item keeps its template's offset of 300 under a parent at y 100, so it starts at 400 and
  // has barely fallen yet.
  EXPECT_NEAR(item->transform().position().y, 400, 30);
  Idle(1.25);
  // Halfway between the start at x 40 and the end at x -60 is -10, so the item drifts sideways as
  // it falls.
  EXPECT_NEAR(item->transform().position().x, -10, 6);
  EXPECT_NEAR(item->transform().position().y, 150, 30);
  Idle(1.4);
  // The item is destroyed by now, so its pointer must not be used again; only the parent's list is
  // checked.
  EXPECT_TRUE(drop->children().empty());
}

// The list holds one step where four are expected, so the draw has to stay within the list's real
// length.
TEST_F(DanceTest, ADancerDrawsWithinAShortStepList) {
  Place(R"({"name": "Danca", "components": [
    {"type": "RigPlayer", "rig": "rigs/nina", "animation": "idle"},
    {"type": "Veduvad_RandomPasso", "Passos": ["cheer"]}]})");
  // The frame lets the dancer start, which is when the warning about the short list is logged.
  Idle(kFrame);
  bool warned = false;
  for (const auto& e : engine::Log::Entries())
    warned = warned || e.message.find("menos de quatro passos") != std::string::npos;
  EXPECT_TRUE(warned);
  auto* dancer = Find("Danca")->GetComponent<Storybook::Veduvad_RandomPasso>();
  auto* skeleton = Find("Danca")->GetComponent<engine::RigPlayer>();
  // One good draw could be luck; eight in a row would be very unlikely if the draw still ranged
  // over four steps.
  for (int i = 0; i < 8; ++i) {
    dancer->_RandomPasso();
    EXPECT_EQ(skeleton->AnimationName(), "cheer");
  }
}

}  // namespace
