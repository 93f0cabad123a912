// The shooter's aim, throw, tries and the lose check, on a small court.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/physics/rigidbody2d.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "engine/render/text_graphic.h"
#include "engine/ui/event_system.h"
#include "tests/game/games/basketball_fixture.h"

namespace basketballtest {
namespace {

using engine::Vec2;
using Storybook::BasqueteAimFor;

// Follows a throw from the pointer drag to the end of play. The first test checks the aim
// calculation alone with a table; the others feed pointer frames to the shooter on a court and
// read its Phase, which goes from 0 (ready) to 1 (aiming), 2 (throw delay), 3 (ball in play) and
// back to 0. The try is spent at the release, the ball appears half a second later, and the lose
// check comes once the ball is gone.
TEST(BasqueteAim, DragStepsGiveTheForceTheBarAndBothLabels) {
  struct Case {
    const char* what;
    Vec2 pointer;  // the press is at the origin
    float power;
    Vec2 force;
    const char* strength;
    const char* angle;
  };
  // Power is the drag length over 3, at most 1. Force is the base (20, 20) plus 350 for each unit
  // pulled the opposite way: 2 down gives 20 + 2 * 350 = 720 upwards. The limit goes by drag
  // length, not force length: at exactly 3 units (1070, 20) stays, though slightly longer than
  // 1070, while 6 units give (2120, 20) scaled back to 1070. The strength label stops at 99 to
  // keep two digits.
  const Case cases[] = {
      {"no move", {0, 0}, 0, {20, 20}, "00", "00.0°"},
      {"straight down by 2", {0, -2}, 2.0f / 3, {20, 720}, "67", "90.0°"},
      {"exactly 3 units is not clamped", {-3, 0}, 1, {1070, 20}, "99", "00.0°"},
      {"longer drags keep 1070",
       {-6, 0},
       1,
       Vec2{2120, 20} * (1070 / std::hypot(2120.f, 20.f)),
       "99",
       "00.0°"},
      {"pulled up and back aims down", {-1, 1}, std::sqrt(2.f) / 3, {370, -330}, "47", "-45.0°"},
      {"small angles keep two digits",
       {-2, -0.1f},
       std::hypot(2.f, 0.1f) / 3,
       {720, 55},
       "67",
       "02.9°"},
      {"a half rounds up", {-0.375f, 0}, 0.125f, {151.25f, 20}, "13", "00.0°"},
  };
  for (const Case& c : cases) {
    const Storybook::BasqueteAim aim = BasqueteAimFor({0, 0}, c.pointer, {20, 20}, 350);
    EXPECT_NEAR(aim.power, c.power, 1e-4) << c.what;
    EXPECT_NEAR(aim.force.x, c.force.x, 0.01) << c.what;
    EXPECT_NEAR(aim.force.y, c.force.y, 0.01) << c.what;
    EXPECT_EQ(aim.strengthText, c.strength) << c.what;
    EXPECT_EQ(aim.angleText, c.angle) << c.what;
  }
}

TEST_F(BasketballTest, APressAndReleaseWithoutMovingThrowsAlongXWithTheBaseForce) {
  Court();
  EXPECT_EQ(shooter().currentAnimation(), "idle_ball");
  Pointer({1, 1}, true);
  EXPECT_EQ(shooter().Phase, 1);
  EXPECT_TRUE(Get("Mira").activeSelf()) << "the overlay shows while aiming";
  EXPECT_TRUE(Get("Pontos/P0").activeSelf()) << "and so do the dots";
  EXPECT_EQ(Get("Mira/Forca").GetComponent<engine::TextGraphic>()->text(), "00");
  EXPECT_EQ(Get("Mira/Angulo").GetComponent<engine::TextGraphic>()->text(), "00.0°");
  EXPECT_EQ(Get("Mira/Barra").GetComponent<engine::Image>()->fillAmount(), 0);
  // The try is taken here, at the release, before any ball exists.
  Pointer({1, 1}, false);
  EXPECT_EQ(shooter().Phase, 2);
  EXPECT_FALSE(Get("Mira").activeSelf());
  EXPECT_FALSE(Get("Pontos/P0").activeSelf());
  EXPECT_EQ(shooter().currentAnimation(), "throw");
  EXPECT_EQ(display()._Tentativas, 2);
  EXPECT_EQ(Get("Placar/Tentativas").GetComponent<engine::TextGraphic>()->text(), "Tentativas: 2");

  Idle(0.45);
  EXPECT_EQ(Ball(), nullptr) << "the ball leaves the hands half a second after the release";
  // Brings the time since the release to about 0.55 s, just past the throw delay.
  Idle(0.1);
  ASSERT_NE(Ball(), nullptr);
  EXPECT_EQ(Ball()->name(), "Bola(Clone)");
  EXPECT_EQ(shooter().Phase, 3);
  EXPECT_EQ(shooter().currentAnimation(), "idle");
  // Forca is the length of the whole force vector, here the base (20, 20) alone, about 28.3.
  EXPECT_NEAR(shooter().Forca, 20 * std::sqrt(2.f), 1e-3);
  const Vec2 v = Ball()->GetComponent<engine::Rigidbody2D>()->velocity();
  // One step of the force (28.3 * 0.02 / 1) along +x; gravity only pulls down.
  EXPECT_NEAR(v.x, 20 * std::sqrt(2.f) * 0.02f, 1e-3);
  EXPECT_LT(v.y, 0);
}

TEST_F(BasketballTest, ADragStraightDownByTwoThrowsStraightUp) {
  Court();
  Drag({2, 1}, {2, -1});
  // The length of (20, 720): 400 + 518400 = 518800 under the root.
  EXPECT_NEAR(shooter().Forca, std::sqrt(518800.f), 0.01);
  EXPECT_NEAR(shooter().ForcaVetor.x, 20, 1e-3);
  EXPECT_NEAR(shooter().ForcaVetor.y, 720, 1e-3);
  Idle(0.55);
  ASSERT_NE(Ball(), nullptr);
  const Vec2 v = Ball()->GetComponent<engine::Rigidbody2D>()->velocity();
  EXPECT_NEAR(v.x, 0, 1e-3) << "the throw's direction leaves the base force out";
  // One step of the force gives about 720 * 0.02 = 14.4; the margin down to 13 covers the gravity
  // of the first few frames.
  EXPECT_GT(v.y, 13);
}

TEST_F(BasketballTest, PointerInputIsIgnoredWhileThrowingAndWhileTheBallIsInPlay) {
  Court();
  Drag({0, 0}, {-1, -1});
  // The six frames of this drag fit inside the half-second delay, so its press arrives in phase 2.
  Drag({0, 0}, {-2, 0});  // during the throw delay
  // Three tries less one: only the first drag was paid for.
  EXPECT_EQ(display()._Tentativas, 2);
  Idle(0.6);
  ASSERT_NE(Ball(), nullptr);
  Drag({0, 0}, {-2, 0});  // with the ball in the air
  EXPECT_EQ(display()._Tentativas, 2);
  EXPECT_EQ(shooter().Phase, 3);
}

TEST_F(BasketballTest, ABallAtRestIsRemovedAndTheShooterIsReadyAgain) {
  // The floor's top is at -1.3 + 1 = -0.3 and the ball's radius is 0.3, so the ball starts at the
  // hands just touching it.
  Court();
  // A floor just under the hands: the ball rolls off a little and stops.
  Place(R"({"name": "Chao", "transform": {"position": [-4, -1.3, 0]},
            "components": [{"type": "BoxCollider2D", "size": [40, 2], "friction": 1}]})");
  // A tiny drag keeps the throw close to the base force, so the ball moves slowly enough to come
  // to rest.
  Drag({0, 0}, {0.02f, 0});
  Idle(0.6);
  ASSERT_NE(Ball(), nullptr);
  Idle(4);
  EXPECT_EQ(Ball(), nullptr) << "a ball that stopped does not hold up play";
  EXPECT_EQ(shooter().Phase, 0);
  EXPECT_EQ(shooter().currentAnimation(), "idle_ball");
  EXPECT_FALSE(PanelOpen("Perdeu")) << "tries are left";
}

TEST_F(BasketballTest, ABallInPlayTooLongIsRemovedAndTheLastTryOpensTheLosePanel) {
  // With a single try the count is 0 from the release on, so the panel's timing depends on the
  // ball alone.
  Court(1, 3);
  Drag({0, 0}, {-0.5f, -0.5f});
  Idle(0.6);
  ASSERT_NE(Ball(), nullptr);
  EXPECT_FALSE(PanelOpen("Perdeu")) << "the lose check waits for the ball";
  // A falling ball never comes to rest, so its time in play is what ends the throw.
  Idle(7.5);  // no floor: it falls for ever
  EXPECT_EQ(Ball(), nullptr);
  EXPECT_TRUE(PanelOpen("Perdeu"));
  EXPECT_EQ(shooter().Phase, 0);
}

TEST_F(BasketballTest, APressOnAButtonOfTheInterfaceIsNotAnAim) {
  // The offscreen size matches the 1280x720 that Screen assumes, so a world point lands on the
  // intended pixel. Both services are in place before the court and the button are built.
  rt().AddService(engine::RenderService::CreateOffscreen(1280, 720));
  rt().AddService(std::make_unique<engine::EventSystem>());
  Court();
  Place(R"({"name": "Interface", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
            "children": [{"name": "Pausa", "rect": {"size": [200, 200]},
                          "components": [{"type": "Image"}, {"type": "Button"}]}]})");
  Frames(1);
  // The world origin maps to the screen centre, where the button is. Had the press started an aim,
  // the release would have left phase 2 and cost a try.
  Drag({0, 0}, {-1, -1});
  EXPECT_EQ(shooter().Phase, 0);
  EXPECT_EQ(display()._Tentativas, 3) << "pausing costs no try";
  // World (5, 3) is pixel (1000, 576), well away from the button in the centre.
  Drag({5, 3}, {4, 2});
  EXPECT_EQ(shooter().Phase, 2) << "a press beside the button aims";
}

}  // namespace
}  // namespace basketballtest
