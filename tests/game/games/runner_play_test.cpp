// Juju's swipes, ground, leaves, death zones and the stuck check, on a small
// stretch of forest with real physics.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/runtime.h"
#include "engine/render/text_graphic.h"
#include "game/games/runner/player_collect_item.h"
#include "game/games/runner/runner_run_front.h"
#include "tests/game/games/runner_fixture.h"

namespace runnertest {
namespace {

using engine::Vec2;

// Beyond 50 pixels a swipe acts; exactly 50 does nothing, either way.
TEST_F(RunnerTest, OnlyASwipeBeyondFiftyPixelsActs) {
  struct Case {
    float dy;
    bool jumps;
    bool crouches;
  } cases[] = {{50, false, false}, {51, true, false}, {-50, false, false}, {-51, false, true}};
  Forest(0);
  Land();
  const float height = box().size.y;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dy);
    Swipe(c.dy);
    EXPECT_EQ(!touch().CanDoAction, c.jumps || c.crouches);
    Idle(0.15);
    EXPECT_EQ(body().velocity().y > 1, c.jumps);
    EXPECT_EQ(box().size.y < height, c.crouches);
    // Back on the ground, the action over.
    Idle(2.0);
    ASSERT_TRUE(ground().OnGround);
    ASSERT_TRUE(touch().CanDoAction);
  }
}

TEST_F(RunnerTest, AJumpLeavesTheGroundAndLandingAllowsTheNext) {
  Forest(0);
  Land();
  Swipe(120);
  Idle(0.3);
  EXPECT_FALSE(ground().OnGround);
  EXPECT_EQ(animState(), "Onca_Pulando");
  EXPECT_GT(player().transform().position().y, 1.0f);
  // In the air a swipe down crouches nothing and a swipe up jumps nothing.
  const float height = box().size.y;
  Swipe(-120);
  Swipe(120);
  EXPECT_EQ(box().size.y, height);
  Idle(2.0);
  EXPECT_TRUE(ground().OnGround);
  EXPECT_TRUE(touch().CanDoAction);
  // The landing gives way to running.
  EXPECT_EQ(animState(), "Onca_Correndo");
}

// Half the box, its bottom edge where it was, for half a second.
TEST_F(RunnerTest, ACrouchHalvesTheBoxTowardsItsBottomForHalfASecond) {
  Forest(0);
  Land();
  Swipe(-120);
  EXPECT_EQ(animState(), "Onca_Abaixando");
  EXPECT_FLOAT_EQ(box().size.y, 0.425f);
  EXPECT_FLOAT_EQ(box().offset.y, -0.2125f);
  EXPECT_FLOAT_EQ(box().size.x, 1.0f);
  Idle(0.3);
  EXPECT_FALSE(touch().CanDoAction);
  Idle(0.3);
  EXPECT_TRUE(touch().CanDoAction);
  EXPECT_FLOAT_EQ(box().size.y, 0.85f);
  EXPECT_FLOAT_EQ(box().offset.y, 0.0f);
  EXPECT_EQ(animState(), "Onca_Correndo");
}

// A ground contact that begins during a crouch lets a jump start before the
// crouch is over; the crouch's end still gives the box back.
TEST_F(RunnerTest, ALandingDuringACrouchAllowsAJumpBeforeItEnds) {
  Forest(0);
  Land();
  Swipe(-120);
  ASSERT_FALSE(touch().CanDoAction);
  // Lifted a little, she lands again well within the half second.
  player().transform().SetPosition({0, 0.6f, 0});
  body().SetVelocity({0, 0});
  Idle(0.2);
  ASSERT_TRUE(ground().OnGround);
  EXPECT_TRUE(touch().CanDoAction);
  Swipe(120);
  Idle(0.1);
  EXPECT_GT(body().velocity().y, 1.0f);
  Idle(0.5);
  EXPECT_FLOAT_EQ(box().size.y, 0.85f);
}

// Only a body named exactly "Ground" is ground: a log is not.
TEST_F(RunnerTest, OnlyGroundNamedGroundCounts) {
  Forest(0, R"json(, {"name": "Ground (1)", "transform": {"position": [300, -1, 0]},
                "components": [{"type": "BoxCollider2D", "size": [4, 2]}]})json");
  Land();
  player().transform().SetPosition({300, 0.45f, 0});
  Idle(0.4);
  EXPECT_FALSE(ground().OnGround);
  Swipe(120);
  EXPECT_TRUE(touch().CanDoAction);
}

TEST_F(RunnerTest, LeavesAreCountedAndShownWithTwoDigits) {
  for (auto [count, text] : {std::pair{3, "x03"},
                             {9, "x09"},
                             {10, "x10"},
                             {12, "x12"},
                             {105, "x105"},
                             {0, "x00"},
                             {-4, "x-04"}}) {
    EXPECT_EQ(Storybook::FolhaCountText(count), text);
  }
  std::string more;
  for (int i = 0; i < 3; ++i) {
    more += R"(, {"name": "Folha)" + std::to_string(i) + R"(", "transform": {"position": [)" +
            std::to_string(2 + 2 * i) + R"(, 0.5, 0]},
      "components": [{"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true},
                     {"type": "Item_Collect2D", "NameOfHeroToCollect": "Player"}]})";
  }
  more += R"(, {"name": "Pedra", "transform": {"position": [6, 0.5, 0]},
      "components": [{"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true}]})";
  Forest(5, more);
  Frames(1);
  store()._PlayerData.Folhas = 8;
  auto* label = Get("Rotulo").GetComponent<engine::TextGraphic>();
  Idle(0.45);
  EXPECT_EQ(store()._PlayerData.Folhas, 9);
  EXPECT_EQ(label->text(), "x09");
  Idle(0.4);
  EXPECT_EQ(store()._PlayerData.Folhas, 10);
  EXPECT_EQ(label->text(), "x10");
  Idle(1.0);
  // Three leaves, the stone not counted; taken leaves are gone.
  EXPECT_EQ(store()._PlayerData.Folhas, 11);
  EXPECT_EQ(label->text(), "x11");
  for (const auto& root : rt().activeScene().roots()) EXPECT_NE(root->name(), "Folha0");
}

// Falling into a gap: only "Player" loses, and the game's time stops.
TEST_F(RunnerTest, ADeathZoneLosesOnlyForThePlayer) {
  // Past the end of the ground: the water, and a stone that falls onto it first.
  Forest(5, R"(, {"name": "Agua", "transform": {"position": [300, -3, 0]},
      "components": [{"type": "BoxCollider2D", "size": [10, 1]}, {"type": "_DeathZones", "PanelLose": "Perdeu"}]},
    {"name": "Pedra", "transform": {"position": [303, -2, 0]},
      "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.5, 0.5]}]})");
  Land();
  Idle(0.6);
  EXPECT_FALSE(PanelOpen("Perdeu"));
  EXPECT_EQ(engine::Runtime::Current().time().timeScale(), 1.0f);
  player().transform().SetPosition({297, 0, 0});
  Idle(1.5);
  EXPECT_TRUE(PanelOpen("Perdeu"));
  EXPECT_EQ(engine::Runtime::Current().time().timeScale(), 0.0f);
}

// Held against a wall, she loses at the first check that finds her where the
// check before found her: between one and two seconds after she stops.
TEST_F(RunnerTest, AJaguarHeldByAWallLosesWithinTwoSecondsOfStopping) {
  Forest(5, R"(, {"name": "Tronco", "transform": {"position": [3.3, 1, 0]},
                "components": [{"type": "BoxCollider2D", "size": [1, 2]}]})");
  double stoppedAt = -1;
  double t = 0;
  float last = x();
  while (!PanelOpen("Perdeu") && t < 6) {
    Idle(kFrame);
    t += kFrame;
    if (stoppedAt < 0 && std::fabs(x() - last) < 0.001f) stoppedAt = t;
    last = x();
  }
  ASSERT_TRUE(PanelOpen("Perdeu"));
  ASSERT_GE(stoppedAt, 0);
  EXPECT_GE(t - stoppedAt, 0.9);
  EXPECT_LE(t - stoppedAt, 2.05);
}

TEST_F(RunnerTest, RunningFreelyNeverLosesAndTheWinPanelStopsTheCheck) {
  Forest(5);
  Idle(3.5);
  EXPECT_FALSE(PanelOpen("Perdeu"));
  Get("Ganhou").GetComponent<Storybook::_PanelSize>()->Open();
  Idle(0.1);
  // Even standing still once the game runs again, no lose panel: the check has stopped.
  engine::Runtime::Current().time().SetTimeScale(1);
  player().GetComponent<Storybook::Runner_RunFront>()->SetEnabled(false);
  body().SetVelocity({0, 0});
  Idle(3);
  EXPECT_FALSE(PanelOpen("Perdeu"));
}

}  // namespace
}  // namespace runnertest
