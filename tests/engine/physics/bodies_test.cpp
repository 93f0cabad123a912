// Bodies: motion against the integrator's exact discrete positions, forces
// for one step, impulses and torque, body types, the fixed step on scaled
// time, and objects and bodies keeping each other in step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/physics/world_reach.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

// The world integrates semi-implicitly: v(k+1) = v(k) + h·a(k), then
// x(k+1) = x(k) + h·v(k+1). A force F for the first step only, then gravity
// alone, gives v1 = v0 + h·(F/m + s·g) and
//   x(n) = x0 + n·h·v1 + h²·s·g·n(n−1)/2.
Vec2 ExpectedPosition(Vec2 x0, Vec2 v0, Vec2 force, float mass, float gravityScale, int n) {
  // h is the fixed step in seconds. The sums are done in double, so that rounding here stays far
  // below the tolerance of the checks.
  const double h = 0.02, gy = -9.81 * gravityScale;
  double v1x = v0.x + h * force.x / mass;
  // The velocity after the first step, the only one that feels the force. For ThrowUp it is 0.02 *
  // (500 - 9.81) = 9.8038.
  double v1y = v0.y + h * (force.y / mass + gy);
  double x = x0.x + n * h * v1x;
  // n(n-1)/2 adds up the gravity gained after the first step, so it is 0 for n = 1. ThrowUp at n =
  // 2 gives 2 + 0.392152 - 0.003924 = 2.388228.
  double y = x0.y + n * h * v1y + h * h * gy * n * (n - 1) / 2.0;
  return {static_cast<float>(x), static_cast<float>(y)};
}

// One throw: the start velocity holds from the beginning, the force is applied once before the
// first step. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct ThrowCase {
  const char* name;
  float mass;
  float gravityScale;
  Vec2 force;
  Vec2 startVelocity;
};

class ThrowTest : public PhysicsTest, public testing::WithParamInterface<ThrowCase> {};

TEST_P(ThrowTest, FollowsTheDiscreteClosedFormAfterEachStep) {
  const ThrowCase& tc = GetParam();
  SceneObject& ball = Make("Bola", {1, 2});
  auto& rb = ball.AddComponent<Rigidbody2D>();
  rb.mass = tc.mass;
  rb.gravityScale = tc.gravityScale;
  Circle(ball, 0.25f);  // the set mass wins over the shape's area
  // Velocity and force are both set before the first step, as ExpectedPosition assumes; a step in
  // between would shift the whole path.
  rb.SetVelocity(tc.startVelocity);
  rb.AddForce(tc.force);
  for (int n = 1; n <= 60; ++n) {
    // One step at a time, so a wrong path is reported at the step where it first leaves the
    // formula.
    Steps(1);
    Vec2 want = ExpectedPosition({1, 2}, tc.startVelocity, tc.force, tc.mass, tc.gravityScale, n);
    Vec3 at = ball.transform().position();
    ASSERT_NEAR(at.x, want.x, 2e-4) << "after step " << n;
    ASSERT_NEAR(at.y, want.y, 2e-4) << "after step " << n;
  }
  // The force acted once: the vertical velocity only gained gravity since.
  float v1y = tc.startVelocity.y + 0.02f * (tc.force.y / tc.mass - 9.81f * tc.gravityScale);
  // 59 and not 60, because v1y already holds the gravity of the first step.
  EXPECT_NEAR(rb.velocity().y, v1y - 59 * 0.02f * 9.81f * tc.gravityScale, 1e-3);
  EXPECT_NEAR(rb.velocity().x, tc.startVelocity.x + 0.02f * tc.force.x / tc.mass, 1e-4);
}

// The cases separate the terms: the second has mass and gravity scale differ from 1, and the last
// has no gravity, so its x velocity goes from 2 to 2 + 0.02 * (-10 / 0.5) = 1.6 while y stays 1.
INSTANTIATE_TEST_SUITE_P(
    Throws, ThrowTest,
    testing::Values(ThrowCase{"ThrowUp", 1, 1, {0, 500}, {0, 0}},
                    ThrowCase{"HeavyHalfGravity", 2, 0.5f, {300, 400}, {0, 0}},
                    ThrowCase{"MovingAlreadyNoGravity", 0.5f, 0, {-10, 0}, {2, 1}}),
    [](const testing::TestParamInfo<ThrowCase>& param) { return std::string(param.param.name); });

TEST_F(PhysicsTest, WorldGravityDefaultsToEarthAndCanBeChanged) {
  EXPECT_EQ(Physics2D::gravity(), Vec2(0, -9.81f));
  SceneObject& ball = Make("Ball", {0, 0});
  auto& rb = ball.AddComponent<Rigidbody2D>();
  // Replaces the old gravity and does not add to it: after one step the body has 2 * 0.02 = 0.04
  // sideways and nothing downwards.
  Physics2D::SetGravity({2, 0});
  Steps(1);
  EXPECT_NEAR(rb.velocity().x, 0.04f, 1e-6);
  EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-6);
}

TEST_F(PhysicsTest, ImpulseChangesVelocityAtOnceAndTorqueActsForOneStep) {
  SceneObject& ball = Make("Ball", {0, 0});
  auto& rb = ball.AddComponent<Rigidbody2D>();
  rb.mass = 2;
  // With gravity and angular drag off, only the impulse and the torque can change the velocities
  // checked below.
  rb.gravityScale = 0;
  rb.angularDrag = 0;
  Circle(ball, 0.5f);
  rb.AddForce({4, 0}, ForceMode2D::Impulse);
  // Read before a step has run: an impulse changes the velocity immediately by impulse / mass, 4 /
  // 2 = 2.
  EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-6);

  // A disc of mass 2 and radius 0.5: I = m·r²/2 = 0.25.
  rb.AddTorque(1);
  Steps(1);
  EXPECT_NEAR(rb.inertia(), 0.25f, 1e-6);
  // 1 / 0.25 = 4 rad/s² over 0.02 s is 0.08 rad/s, about 4.58 degrees per second.
  float omega = 1.0f / 0.25f * 0.02f * kRadToDeg;  // degrees per second
  EXPECT_NEAR(rb.angularVelocity(), omega, 1e-3);
  // Ten more steps must not speed up the spin, which shows that the torque was used up by the
  // first.
  Steps(10);
  EXPECT_NEAR(rb.angularVelocity(), omega, 1e-3);
  // 11 steps in all, as the first one already turned the body with its new spin: about 1.01
  // degrees.
  EXPECT_NEAR(ball.transform().rotationZ(), omega * 11 * 0.02f, 1e-2);
}

TEST_F(PhysicsTest, AutomaticMassComesFromAreaAndDensity) {
  SceneObject& block = Make("Block", {0, 0});
  auto& rb = block.AddComponent<Rigidbody2D>();
  // In this mode the step writes the mass field itself: 2 * 1 * 3 = 6 at first and 4 * 1 * 3 = 12
  // for the bigger box. That is why a step runs before each check.
  rb.useAutoMass = true;
  auto& box = Box(block, {2, 1});
  box.density = 3;
  Steps(1);
  EXPECT_NEAR(rb.mass, 6.0f, 1e-5);
  box.size = {4, 1};  // a bigger box at run time weighs more
  Steps(1);
  EXPECT_NEAR(rb.mass, 12.0f, 1e-5);
}

TEST_F(PhysicsTest, KinematicMovesByVelocityOnlyAndStaticDoesNotMove) {
  SceneObject& lift = Make("Lift", {0, 0});
  auto& k = lift.AddComponent<Rigidbody2D>();
  k.bodyType = BodyType2D::Kinematic;
  k.SetVelocity({2, 0});
  SceneObject& rock = Make("Rock", {5, 5});
  auto& s = rock.AddComponent<Rigidbody2D>();
  s.bodyType = BodyType2D::Static;
  s.AddForce({100, 100});
  // 50 steps are one second, so the lift goes 2 units sideways, and its y shows that gravity
  // leaves it alone. The rock must not move at all, hence the exact comparison.
  Steps(50);
  EXPECT_NEAR(lift.transform().position().x, 2.0f, 1e-4);
  EXPECT_NEAR(lift.transform().position().y, 0.0f, 1e-6);
  EXPECT_EQ(rock.transform().position(), Vec3(5, 5, 0));

  // A body type changed at run time applies at the next step.
  k.bodyType = BodyType2D::Dynamic;
  // Starting from rest, a downward velocity after one step can only come from gravity, which now
  // acts on the body.
  k.SetVelocity({0, 0});
  Steps(1);
  EXPECT_LT(k.velocity().y, 0.0f);
}

TEST_F(PhysicsTest, NoStepsWhileTimeStandsStillAndStepsFollowScaledTime) {
  SceneObject& ball = Make("Ball", {0, 10});
  auto& rb = ball.AddComponent<Rigidbody2D>();
  rt().time().SetTimeScale(0);
  Steps(30);
  // Compared exactly, since without a fixed step nothing may touch the position or the velocity.
  EXPECT_EQ(ball.transform().position(), Vec3(0, 10, 0));
  EXPECT_EQ(rb.velocity(), Vec2(0, 0));

  rt().time().SetTimeScale(0.5f);
  Steps(10);  // 0.1 s of scaled time: five fixed steps
  // Five steps from rest fall 0.0004 * 9.81 * (5 + 10) = 0.05886, so the ball is at about 9.9411.
  EXPECT_NEAR(ball.transform().position().y, ExpectedPosition({0, 10}, {}, {}, 1, 1, 5).y, 1e-4);
}

TEST_F(PhysicsTest, BodyMovesItsObjectAndCodeMovesTheBody) {
  SceneObject& puck = Make("Puck", {0, 0});
  auto& rb = puck.AddComponent<Rigidbody2D>();
  rb.gravityScale = 0;
  rb.angularDrag = 0;
  Circle(puck, 0.5f);
  rb.SetVelocity({1, 0});
  rb.SetAngularVelocity(90);
  Steps(50);
  EXPECT_NEAR(puck.transform().position().x, 1.0f, 1e-4);
  EXPECT_NEAR(puck.transform().rotationZ(), 90.0f, 1e-2);

  // Writing to the transform moves the body too. Its velocities stay, so the next step adds 0.02
  // to x and 90 * 0.02 = 1.8 degrees to the rotation.
  puck.transform().SetPosition({10, 3, 0});
  puck.transform().SetRotationZ(0);
  Steps(1);  // teleported, keeping its velocity
  EXPECT_NEAR(puck.transform().position().x, 10.02f, 1e-4);
  EXPECT_NEAR(puck.transform().position().y, 3.0f, 1e-4);
  EXPECT_NEAR(puck.transform().rotationZ(), 1.8f, 1e-3);
  // Body and object must agree after the step, not only the object be right.
  EXPECT_NEAR(rb.position().x, 10.02f, 1e-4);

  // A moved static collider is found at its new place.
  SceneObject& wall = Make("Wall", {0, -5});
  Box(wall, {1, 1});
  // No step runs from here to the end of the test, so queries have to see a new or moved collider
  // without waiting for one.
  EXPECT_EQ(Physics2D::OverlapPoint({0, -5}), wall.GetComponent<Collider2D>());
  wall.transform().SetPosition({-20, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, -5}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({-20, 0}), wall.GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheBodyOfTheirParent) {
  SceneObject& cart = Make("Cart", {0, 0});
  auto& rb = cart.AddComponent<Rigidbody2D>();
  rb.gravityScale = 0;
  rb.SetVelocity({1, 0});
  SceneObject& wheel = rt().CreateObject("Wheel", &cart);
  wheel.transform().SetLocalPosition({2, 0, 0});
  auto& circle = Circle(wheel, 0.5f);
  Steps(50);
  EXPECT_EQ(circle.attachedRigidbody(), &rb);
  // The wheel has no Rigidbody2D of its own; its circle belongs to the cart's body and adds none
  // to the count.
  EXPECT_EQ(world().bodyCount(), 1);
  EXPECT_NEAR(wheel.transform().position().x, 3.0f, 1e-4);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), &circle);
  // The circle now covers x from 2.5 to 3.5, so its old centre must be free.
  EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
}

TEST_F(PhysicsTest, SwitchedOffObjectsLeaveTheWorldAndComeBack) {
  SceneObject& crate = Make("Crate", {0, 0});
  auto& box = Box(crate, {1, 1});
  SceneObject& ball = Make("Ball", {5, 0});
  ball.AddComponent<Rigidbody2D>();
  Circle(ball, 0.5f);
  Steps(1);
  // The crate has only a collider, yet it counts: a collider without a Rigidbody2D gets a body in
  // the world as well.
  EXPECT_EQ(world().bodyCount(), 2);

  crate.SetActive(false);
  ball.SetActive(false);
  // Checked without a step: switching an object off takes its body out immediately.
  EXPECT_EQ(world().bodyCount(), 0);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  // The ball has already fallen for one step, so the height is noted here instead of expecting 0.
  float heldAt = ball.transform().position().y;
  Steps(10);
  EXPECT_EQ(ball.transform().position().y, heldAt);

  crate.SetActive(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &box);
  // Switching off the collider alone is enough to hide it from queries, though its object stays
  // active.
  box.SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);

  rt().DestroyNow(crate);
  rt().DestroyNow(ball);
  Steps(1);
  EXPECT_EQ(world().bodyCount(), 0);
}

TEST_F(PhysicsTest, ANonPositiveSizeIsLoggedAndGetsATinyShape) {
  SceneObject& flat = Make("Flat", {0, 0});
  Box(flat, {0, 1});
  Steps(2);
  // Two steps ran, so a count of 1 shows that the message is not repeated at each step.
  EXPECT_EQ(Log::Count("size must be positive"), 1);
  // The point is only 0.2 from the centre, and the tiny shape must not reach even that far.
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}), nullptr);
}

}  // namespace

// Box2D asserts on a value it cannot hold: every value the world is handed is
// brought within its reach first, with one message per component, and the
// queries answer nothing for places out of reach.
TEST_F(PhysicsTest, ValuesBeyondTheWorldsReachAreBroughtWithinItAndNeverAbort) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // These are finite floats, so a check for infinity or NaN alone would let them through.
  SceneObject& far = Make("Far", {3e38f, -3e38f});
  auto& farBody = far.AddComponent<Rigidbody2D>();
  farBody.linearDrag = -5;
  Circle(far, 0.5f);
  SceneObject& wild = Make("Wild", {0, 0});
  auto& wildBody = wild.AddComponent<Rigidbody2D>();
  wildBody.mass = inf;
  Box(wild, {1e30f, 1});
  SceneObject& lost = Make("Lost", {nan, 1});
  Circle(lost, inf);
  Steps(1);
  // Bad values also arrive while the body is already in the world, by other calls than the fields
  // set before the first step.
  wildBody.SetVelocity({nan, inf});
  wildBody.AddForce({-inf, 0});
  wildBody.AddTorque(nan);
  Steps(3);
  // An x that is too large ends up at the edge of the world's reach; it is not reset to 0.
  EXPECT_NEAR(far.transform().position().x, kWorldReach, 1);
  EXPECT_TRUE(std::isfinite(far.transform().position().y));
  EXPECT_TRUE(std::isfinite(wild.transform().position().x));
  EXPECT_TRUE(std::isfinite(wildBody.velocity().x));
  for (const char* name : {"Far", "Wild", "Lost"}) {
    const auto& entries = Log::Entries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
      return e.context == name;
    })) << name;
  }
  // The body of Wild gets a bad mass, velocity, force and torque over several steps, and still
  // adds only one message.
  EXPECT_EQ(Log::Count("beyond what the physics world takes"), 4) << "once per component";

  // The queries get a bad centre, radius, point, ray origin and ray direction in turn, as each of
  // them could reach Box2D by itself.
  EXPECT_TRUE(Physics2D::OverlapCircleAll({nan, 0}, 1).empty());
  EXPECT_TRUE(Physics2D::OverlapCircleAll({1e38f, 0}, inf).empty());
  EXPECT_EQ(Physics2D::OverlapPoint({inf, inf}), nullptr);
  EXPECT_TRUE(Physics2D::RaycastAll({1e38f, 0}, {1, 0}, 10).empty());
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {nan, 1}, 10).empty());
}
