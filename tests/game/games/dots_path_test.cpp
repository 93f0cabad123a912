// The dotted path of a throw: where each dot goes, and that the dots lie on
// the path the thrown ball really flies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time_state.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/games/trajectory/dots_path.h"
#include "tests/game/games/basketball_fixture.h"

namespace basketballtest {
namespace {

using engine::Vec2;
using engine::Vec3;

// Checks the dots against the flight formula and against a simulated ball. Dots builds the path
// object and a separate body that supplies the mass; _CalculoCaminho then places dot i at the
// origin plus v * t + g * t * t / 2, with t = i / 10 and v = force * 0.02 / mass. The tests read
// the dots' positions back by name.
class DotsPathTest : public BasketballTest {
 protected:
  // A dots object with `count` dots and a body of `mass` to aim with.
  Storybook::_DotsPath& Dots(int count, float mass = 1) {
    std::string dots;
    // Each dot gets a child of its own, so a search through all descendants would collect twice as
    // many dots.
    for (int i = 0; i < count; ++i)
      dots += std::string(i ? ", " : "") + R"({"name": "P)" + std::to_string(i) + R"(",
        "children": [{"name": "Neto"}]})";
    Place(R"({"name": "Pontos", "components": [{"type": "_DotsPath"}], "children": [)" + dots +
          R"(]}, {"name": "Corpo", "components": [{"type": "Rigidbody2D", "mass": )" +
          std::to_string(mass) + "}]}");
    // The path object needs this frame to collect its dots before a test uses them.
    Frames(1);
    return *Get("Pontos").GetComponent<Storybook::_DotsPath>();
  }
  engine::Rigidbody2D& Body() { return *Get("Corpo").GetComponent<engine::Rigidbody2D>(); }
  Vec3 Dot(int i) { return Get("Pontos/P" + std::to_string(i)).transform().position(); }
};

TEST_F(DotsPathTest, EachDotIsWhereTheBallIsAfterATenthOfASecondPerDot) {
  Storybook::_DotsPath& dots = Dots(21);
  ASSERT_EQ(dots.Caminho.size(), 21u) << "the direct children only";
  dots._CalculoCaminho({0, 500}, Body(), {1, 2});
  EXPECT_EQ(Dot(0).x, 1);
  EXPECT_EQ(Dot(0).y, 2);
  EXPECT_EQ(Dot(0).z, 0);
  // Flown step by step as the physics does (speed first, then position): the
  // first step's speed is (500 - 9.81) * 0.02, each later one 9.81 * 0.02 less.
  EXPECT_NEAR(Dot(10).y - 2, 0.02 * (50 * 9.8038 - 0.1962 * 1225), 1e-3);
  EXPECT_NEAR(Dot(20).y - 2, 0.02 * (100 * 9.8038 - 0.1962 * 4950), 1e-3);

  dots._AtivarCaminho(false);
  EXPECT_FALSE(Get("Pontos/P5").activeSelf());
  dots._CalculoCaminho({0, 500}, Body(), {0, 0});
  EXPECT_NEAR(Dot(10).y, 4.9969, 1e-3) << "hidden dots still move";
  dots._AtivarCaminho(true);
  EXPECT_TRUE(Get("Pontos/P5").activeSelf());
}

TEST_F(DotsPathTest, TheWorldsGravityIsReadAtEachCallAndTheMassDividesTheSpeed) {
  Storybook::_DotsPath& dots = Dots(11, 2);
  dots._CalculoCaminho({0, 500}, Body(), {0, 0});
  EXPECT_NEAR(Dot(10).y, 0.02 * (50 * 4.8038 - 0.1962 * 1225), 1e-3)
      << "twice the mass, half the push";
  engine::Physics2D::SetGravity({1, 0});
  dots._CalculoCaminho({0, 500}, Body(), {0, 0});
  EXPECT_NEAR(Dot(10).x, 0.02 * 0.02 * 1275, 1e-4);
  EXPECT_NEAR(Dot(10).y, 5, 1e-4);
  engine::Physics2D::SetGravity({0, -9.81f});
}

// An empty path is valid: both calls must return without touching a dot.
TEST_F(DotsPathTest, ADotsObjectWithoutChildrenPlacesNothing) {
  Storybook::_DotsPath& dots = Dots(0);
  dots._AtivarCaminho(true);
  dots._CalculoCaminho({100, 100}, Body(), {0, 0});
  EXPECT_TRUE(dots.Caminho.empty());
}

// Dividing by a mass of 0 would give infinite or undefined positions, so the call leaves the dots
// at 0 and logs a message.
TEST_F(DotsPathTest, ABodyWithoutMassLeavesTheDotsWhereTheyAreAndSaysSo) {
  Storybook::_DotsPath& dots = Dots(3, 0);
  dots._CalculoCaminho({0, 500}, Body(), {0, 0});
  EXPECT_TRUE(std::isfinite(Dot(2).y));
  EXPECT_EQ(Dot(2).y, 0);
  EXPECT_TRUE(engine::Log::Contains("massa positiva"));
}

TEST_F(DotsPathTest, TheDotsLieOnTheThrownBallsPathOverItsFirstSecond) {
  Storybook::_DotsPath& dots = Dots(11);
  const Vec2 force{420, 560};
  dots._CalculoCaminho(force, Body(), {-3, -2});
  // Normal gravity and no drag, because the dots' formula has no term for either setting.
  Place(R"({"name": "Bola", "transform": {"position": [-3, -2, 0]}, "components": [
             {"type": "Rigidbody2D", "mass": 1, "gravityScale": 1, "linearDrag": 0}]})");
  engine::Rigidbody2D& ball = *Get("Bola").GetComponent<engine::Rigidbody2D>();
  // The force acts for a single step, so the ball starts at (420, 560) * 0.02 = (8.4, 11.2), the
  // same speed the dots assume.
  ball.AddForce(force, engine::ForceMode2D::Force);
  for (int i = 1; i <= 10; ++i) {
    // Five physics steps make the tenth of a second of one dot.
    for (int step = 0; step < 5; ++step) rt().Frame(engine::TimeState::kFixedStep);
    const Vec2 at = ball.position();
    // Moving in steps drifts a little from the exact curve, about 9.81 * 0.02 / 2 = 0.1 after one
    // second, which the margin of 0.2 allows.
    EXPECT_NEAR(at.x, Dot(i).x, 0.2) << "dot " << i;
    EXPECT_NEAR(at.y, Dot(i).y, 0.2) << "dot " << i;
  }
}

TEST_F(DotsPathTest, TheDotsFollowTheBodysOwnGravityScaleMassAndDamping) {
  struct Body {
    float mass, gravityScale, drag;
  } bodies[] = {{1.6f, 1, 0}, {1, 0.5f, 0}, {2, 1.5f, 0.8f}, {0.7f, 1, 2.5f}};
  Storybook::_DotsPath& dots = Dots(16);
  int n = 0;
  for (const Body& b : bodies) {
    SCOPED_TRACE(n);
    const std::string name = "Bola" + std::to_string(n++);
    Place(R"({"name": ")" + name + R"(", "transform": {"position": [-3, -2, 0]}, "components": [
      {"type": "Rigidbody2D", "mass": )" +
          std::to_string(b.mass) + R"(, "gravityScale": )" + std::to_string(b.gravityScale) +
          R"(, "linearDrag": )" + std::to_string(b.drag) + "}]}");
    engine::Rigidbody2D& ball = *Get(name).GetComponent<engine::Rigidbody2D>();
    const Vec2 force{600, 700};
    dots._CalculoCaminho(force, ball, {-3, -2});
    ball.AddForce(force, engine::ForceMode2D::Force);
    ball.AddTorque(20, engine::ForceMode2D::Force);  // it spins; the path stays
    for (int i = 1; i < 16; ++i) {
      for (int step = 0; step < 5; ++step) rt().Frame(engine::TimeState::kFixedStep);
      EXPECT_NEAR(ball.position().x, Dot(i).x, 1e-3) << "dot " << i;
      EXPECT_NEAR(ball.position().y, Dot(i).y, 1e-3) << "dot " << i;
    }
    rt().DestroyNow(Get(name));
  }
}

}  // namespace
}  // namespace basketballtest
