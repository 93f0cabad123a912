// Contacts: begin / stay / end and trigger enter / exit delivered after the
// step to both objects, contacts with objects that are switched off or
// destroyed (also from inside a callback), and shapes changed at run time.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physicstest::Heard;
using physicstest::Listener;
using physicstest::PhysicsTest;

namespace {

// The members point into the scene made by the last BallInsideTrigger call. The object pointers
// must not be used once their object is destroyed, while the Heard records stay readable.
class ContactsTest : public PhysicsTest {
 protected:
  // A ball hanging (no gravity) inside a big static trigger, both listening.
  void BallInsideTrigger() {
    zone_ = &Make("Zone", {0, 0});
    Box(*zone_, {4, 4}, true);
    zoneHeard_ = Listen(*zone_);
    ball_ = &Make("Ball", {0, 0});
    // Without gravity the ball stays where it is put, so an exit can only come from what the test
    // does next.
    ball_->AddComponent<Rigidbody2D>().gravityScale = 0;
    Circle(*ball_, 0.5f);
    ballHeard_ = Listen(*ball_);
    Steps(3);
    // A fatal gtest assert needs a function returning void, and it leaves this helper only, not
    // the test that called it.
    ASSERT_EQ(zoneHeard_->triggerEnter, 1);
    ASSERT_EQ(ballHeard_->triggerEnter, 1);
  }
  SceneObject* zone_ = nullptr;
  SceneObject* ball_ = nullptr;
  std::shared_ptr<Heard> zoneHeard_, ballHeard_;
};

TEST_F(ContactsTest, ABallFallingThroughATriggerEntersAndExitsOnceOnBothSides) {
  SceneObject& gate = Make("Gate", {0, 0});
  Box(gate, {2, 0.5f}, true);
  auto gateHeard = Listen(gate);
  SceneObject& ball = Make("Ball", {0, 3});
  ball.AddComponent<Rigidbody2D>();
  Circle(ball, 0.25f);
  auto ballHeard = Listen(ball);
  // Two seconds of falling take the ball from 3 to about −16.8, well past the gate and the −5
  // checked below.
  Steps(100);
  EXPECT_EQ(gateHeard->log, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
  EXPECT_EQ(ballHeard->log, (std::vector<std::string>{"enter:Gate", "exit:Gate"}));
  EXPECT_GT(gateHeard->triggerStay, 0);
  EXPECT_EQ(ballHeard->collisionBegin, 0);
  EXPECT_LT(ball.transform().position().y, -5.0f);  // a trigger stops nothing
}

TEST_F(ContactsTest, ACollisionBeginsStaysEveryStepAndEndsWhenMovedApart) {
  SceneObject& ground = Make("Ground", {0, 0});
  Box(ground, {10, 1});
  auto groundHeard = Listen(ground);
  SceneObject& ball = Make("Ball", {0, 2});
  ball.AddComponent<Rigidbody2D>();
  Circle(ball, 0.5f);
  auto ballHeard = Listen(ball);
  Steps(100);
  EXPECT_EQ(ballHeard->log, std::vector<std::string>{"begin:Ground"});
  EXPECT_EQ(groundHeard->log, std::vector<std::string>{"begin:Ball"});
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);  // resting on top
  // Each side is pushed away from the other; the other's velocity minus its own.
  EXPECT_NEAR(ballHeard->beginNormal.y, 1.0f, 1e-4);
  EXPECT_NEAR(groundHeard->beginNormal.y, -1.0f, 1e-4);
  // Falling one unit before touching gives about √(2·9.81·1) = 4.4 downwards. The ground's 0 minus
  // −4.4 is positive for the ball, and the ground sees the opposite sign.
  EXPECT_GT(ballHeard->beginRelativeVelocity.y, 3.0f);
  EXPECT_LT(groundHeard->beginRelativeVelocity.y, -3.0f);

  int stays = ballHeard->collisionStay;
  Steps(5);
  EXPECT_EQ(ballHeard->collisionStay, stays + 5);

  // The jump goes through the transform, so the contact ends in the next step and not at this
  // call.
  ball.transform().SetPosition({0, 5, 0});
  Steps(1);
  EXPECT_EQ(ballHeard->collisionEnd, 1);
  EXPECT_EQ(groundHeard->collisionEnd, 1);
  Steps(3);
  EXPECT_EQ(ballHeard->collisionStay, stays + 5);
}

TEST_F(ContactsTest, AChildColliderReportsToItsObjectAndToItsBodysObject) {
  SceneObject& ground = Make("Ground", {0, 0});
  Box(ground, {10, 1});
  SceneObject& cart = Make("Cart", {0, 3});
  // The cart has the body but no collider, and the wheel the reverse. One touch has to reach both
  // listeners, once each.
  cart.AddComponent<Rigidbody2D>();
  auto cartHeard = Listen(cart);
  SceneObject& wheel = rt().CreateObject("Wheel", &cart);
  Circle(wheel, 0.5f);
  auto wheelHeard = Listen(wheel);
  Steps(100);
  EXPECT_EQ(cartHeard->collisionBegin, 1);
  EXPECT_EQ(wheelHeard->collisionBegin, 1);
}

TEST_F(ContactsTest, SwitchingAnObjectOffEndsItsContactsForTheOtherSideOnly) {
  BallInsideTrigger();
  ball_->SetActive(false);
  // Checked with no step in between: switching off delivers the exit to the zone at once, while
  // the ball itself is told nothing.
  EXPECT_EQ(zoneHeard_->log, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
  EXPECT_EQ(ballHeard_->triggerExit, 0);
  Steps(3);
  // The ball comes back in the same place, so the overlap counts as a new contact and both sides
  // hear a second enter.
  ball_->SetActive(true);
  Steps(1);
  EXPECT_EQ(zoneHeard_->triggerEnter, 2);
  EXPECT_EQ(ballHeard_->triggerEnter, 2);
}

TEST_F(ContactsTest, DestroyedObjectsEndTheirContactsWithoutHearingThemselves) {
  for (bool now : {false, true}) {
    SCOPED_TRACE(now ? "destroyed now" : "destroyed at the end of the frame");
    BallInsideTrigger();
    if (now)
      rt().DestroyNow(*ball_);
    else
      rt().Destroy(*ball_);
    // Destroy waits for the end of the frame, so one frame has to pass before the two ways can be
    // checked alike.
    Steps(1);
    EXPECT_EQ(zoneHeard_->log, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
    EXPECT_EQ(ballHeard_->triggerExit, 0);
    // Taken after the exit, so five more steps without a change show that no contact with the dead
    // ball lingers.
    int stays = zoneHeard_->triggerStay;
    Steps(5);
    EXPECT_EQ(zoneHeard_->triggerStay, stays);
    EXPECT_EQ(zoneHeard_->log.size(), 2u);
    // The zone is removed so that the next pass, which builds a new pair at the same place, does
    // not overlap with this one.
    rt().DestroyNow(*zone_);
  }
}

TEST_F(ContactsTest, AnItemThatDestroysItselfOnEnterLeavesTheCollectorBalanced) {
  for (bool now : {false, true}) {
    SCOPED_TRACE(now ? "destroys itself now" : "destroys itself at the end of the frame");
    SceneObject& leaf = Make("Folha", {0, 0});
    Box(leaf, {1, 1}, true);
    Listener* leafListener = nullptr;
    auto leafHeard = Listen(leaf, &leafListener);
    // The item goes away in the middle of contact delivery, while the player's side of the same
    // contact may not have been told yet.
    leafListener->onEnter = [this, &leaf, now](Collider2D&) {
      if (now)
        rt().DestroyNow(leaf);
      else
        rt().Destroy(leaf);
    };
    SceneObject& player = Make("Player", {0, 3});
    player.AddComponent<Rigidbody2D>();
    Box(player, {0.5f, 0.5f});
    auto playerHeard = Listen(player);
    Steps(60);
    EXPECT_EQ(leafHeard->log, std::vector<std::string>{"enter:Player"});
    // When the leaf dies at once, the player may hear the enter or not, depending on which side is
    // told first. Either is accepted, as long as each enter has its exit.
    EXPECT_EQ(playerHeard->triggerEnter, playerHeard->triggerExit);
    EXPECT_LE(playerHeard->triggerEnter, 1);
    if (!now) {
      EXPECT_EQ(playerHeard->log, (std::vector<std::string>{"enter:Folha", "exit:Folha"}));
    }
    rt().DestroyNow(player);
  }
}

TEST_F(ContactsTest, GroundDestroyedUnderABallEndsTheCollisionAndTheBallFalls) {
  SceneObject& ground = Make("Ground", {0, 0});
  Box(ground, {10, 1});
  auto groundHeard = Listen(ground);
  SceneObject& ball = Make("Ball", {0, 1.5f});
  auto& rb = ball.AddComponent<Rigidbody2D>();
  Circle(ball, 0.5f);
  auto ballHeard = Listen(ball);
  Steps(150);  // long enough to fall asleep on the ground
  ASSERT_EQ(ballHeard->collisionBegin, 1);
  rt().DestroyNow(ground);
  // The end arrives inside DestroyNow, before any step. The count checked after ten more steps
  // shows that it is not delivered a second time.
  EXPECT_EQ(ballHeard->log, (std::vector<std::string>{"begin:Ground", "end:Ground"}));
  EXPECT_EQ(groundHeard->collisionEnd, 0);
  Steps(10);
  // A sleeping body would hang in the air, so the ball has to be woken. Ten steps of gravity give
  // about −1.96.
  EXPECT_LT(rb.velocity().y, -1.0f);
  EXPECT_EQ(ballHeard->collisionEnd, 1);
}

TEST_F(ContactsTest, ATriggerResizedAtRunTimeReachesABallAtTheNextStep) {
  SceneObject& zone = Make("Zone", {0, 0});
  auto& box = Box(zone, {1, 1}, true);
  auto zoneHeard = Listen(zone);
  SceneObject& ball = Make("Ball", {2, 0});
  ball.AddComponent<Rigidbody2D>().gravityScale = 0;
  Circle(ball, 0.25f);
  // The ball covers x from 1.75 to 2.25, while the box reaches only 0.5.
  Steps(3);
  EXPECT_EQ(zoneHeard->triggerEnter, 0);

  box.size = {5, 1};
  // Setting the size, which now reaches 2.5, sends nothing by itself; the enter comes with the
  // next step.
  EXPECT_EQ(zoneHeard->triggerEnter, 0);
  Steps(1);
  EXPECT_EQ(zoneHeard->triggerEnter, 1);

  // Still overlapping after a resize: the contact goes on, nothing ends.
  box.size = {6, 2};
  box.offset = {0.5f, 0};
  // The box now covers x from −2.5 to 3.5, so the ball stays inside throughout. Replacing the
  // shape must not show up as an exit and a new enter.
  Steps(3);
  EXPECT_EQ(zoneHeard->log, std::vector<std::string>{"enter:Ball"});

  box.offset = {-3, 0};
  // Shifted by −3 the box ends at x = 0, short of the ball's edge at 1.75.
  Steps(1);
  EXPECT_EQ(zoneHeard->log, (std::vector<std::string>{"enter:Ball", "exit:Ball"}));
}

TEST_F(ContactsTest, ShapesChangedAtRunTimeMoveWhatRestsOnThem) {
  SceneObject& ground = Make("Ground", {0, 0});
  auto& floor = Box(ground, {10, 1});  // top at 0.5
  auto groundHeard = Listen(ground);
  SceneObject& ball = Make("Ball", {-3, 1.2f});
  ball.AddComponent<Rigidbody2D>();
  Circle(ball, 0.5f);
  SceneObject& crate = Make("Crate", {3, 1.2f});
  // Kept upright, the crate rests with its centre exactly half a box height above the floor, which
  // the heights below depend on.
  crate.AddComponent<Rigidbody2D>().freezeRotation = true;
  auto& crateBox = Box(crate, {1, 1});
  Steps(100);
  ASSERT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
  ASSERT_NEAR(crate.transform().position().y, 1.0f, 0.02f);

  // The floor rises by 0.25 (offset) while the crate's box halves (a crouch).
  floor.offset = {0, 0.25f};
  crateBox.size = {1, 0.5f};
  Steps(100);
  // The floor's top is now 0.5 + 0.25 = 0.75, and the ball's radius of 0.5 goes on top.
  EXPECT_NEAR(ball.transform().position().y, 1.25f, 0.02f);
  EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);  // 0.75 top + 0.25 half
  // The ball was pushed up without ever leaving the floor.
  EXPECT_EQ(std::count(groundHeard->log.begin(), groundHeard->log.end(), "begin:Ball"), 1);
  // Only the ball's entries are counted, because the ground's log also holds those of the crate.
  EXPECT_EQ(std::count(groundHeard->log.begin(), groundHeard->log.end(), "end:Ball"), 0);
}

}  // namespace
