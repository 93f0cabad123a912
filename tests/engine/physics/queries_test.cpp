// Queries: rays that collect every hit by distance with a collider holding
// the origin first, circle and point overlaps, triggers in queries, and the
// component fields content sets by name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/scene_builder.h"
#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

class QueriesTest : public PhysicsTest {
 protected:
  // A column of boxes above the origin, one holding it, and one off the line.
  void SetUp() override {
    PhysicsTest::SetUp();
    home_ = &Box(Make("Home", {0, 0}), {2, 2});  // holds the origin
    far_ = &Box(Make("Far", {0, 10}), {1, 1});   // bottom at 9.5
    near_ = &Box(Make("Near", {0, 4}), {1, 1});  // bottom at 3.5
    aside_ = &Box(Make("Aside", {5, 4}), {1, 1});
    sensor_ = &Box(Make("Sensor", {0, 7}), {1, 1}, true);  // bottom at 6.5
  }
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.object().name());
    return out;
  }
  BoxCollider2D *home_, *far_, *near_, *aside_, *sensor_;
};

TEST_F(QueriesTest, ARayFromInsideAColliderReturnsItFirstThenEveryHitByDistance) {
  std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 0}, {0, 1});
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"Home", "Near", "Sensor", "Far"}));
  EXPECT_EQ(hits[0].collider, home_);
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].point, Vec2(0, 0));
  EXPECT_NEAR(hits[1].distance, 3.5f, 1e-3);
  EXPECT_NEAR(hits[1].point.y, 3.5f, 1e-3);
  EXPECT_NEAR(hits[1].normal.y, -1.0f, 1e-5);
  EXPECT_NEAR(hits[3].distance, 9.5f, 1e-3);
  EXPECT_EQ(hits[1].rigidbody(), nullptr);

  // Direction need not be unit length; a limited ray stops short.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {0, 7}, 5)),
            (std::vector<std::string>{"Home", "Near"}));
  EXPECT_NEAR(Physics2D::RaycastAll({0, 0}, {0, 7}, 5)[1].fraction, 0.7f, 1e-3);
  // Downwards only the collider holding the origin.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {0, -1})), std::vector<std::string>{"Home"});
  EXPECT_TRUE(Physics2D::RaycastAll({0, 0}, {0, 0}).empty());
  EXPECT_EQ(Physics2D::Raycast({0, 20}, {0, -1})->collider, far_);
}

TEST_F(QueriesTest, TriggersAreFoundUnlessQueriesAreToldToSkipThem) {
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {0, 1})),
            (std::vector<std::string>{"Home", "Near", "Far"}));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 7}), nullptr);
  Physics2D::SetQueriesHitTriggers(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 7}), sensor_);
}

TEST_F(QueriesTest, OverlapsFindTheCollidersUnderACircleOrAPoint) {
  auto found = Physics2D::OverlapCircleAll({2.5f, 4}, 2.05f);
  std::sort(found.begin(), found.end());
  std::vector<Collider2D*> want{near_, aside_};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(found, want);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({2.5f, 4}, 1.9f).empty());
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, -0.9f}), home_);
  EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0}), nullptr);
  EXPECT_TRUE(home_->OverlapPoint({0.5f, 0.5f}));
  // Bodies' circles are found too, where their objects are now.
  SceneObject& ball = Make("Ball", {-5, 0});
  ball.AddComponent<Rigidbody2D>();
  auto& circle = Circle(ball, 0.5f);
  EXPECT_EQ(Physics2D::OverlapPoint({-5.4f, 0}), &circle);
  EXPECT_EQ(Physics2D::OverlapPoint({-5.4f, 0.4f}), nullptr);  // outside the round edge
}

TEST_F(PhysicsTest, ContentSetsThePhysicsFieldsByName) {
  nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
    {"name": "Bola", "transform": {"position": [1, 2, 0]}, "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 3, "gravityScale": 0.5,
       "useAutoMass": false, "linearDrag": 0.1, "angularDrag": 0.2, "freezeRotation": true},
      {"type": "CircleCollider2D", "radius": 0.75, "isTrigger": true, "offset": [0.5, 0]}]},
    {"name": "Aro", "components": [
      {"type": "BoxCollider2D", "size": [2, 3], "density": 2, "friction": 0.1, "bounciness": 0.8}]}
  ]})");
  std::vector<std::unique_ptr<SceneObject>> roots;
  ASSERT_TRUE(SceneBuilder::BuildScene(doc, "test.json", roots));
  SceneObject& ball = rt().Adopt(std::move(roots[0]));
  SceneObject& hoop = rt().Adopt(std::move(roots[1]));
  auto* rb = ball.GetComponent<Rigidbody2D>();
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->bodyType, BodyType2D::Kinematic);
  EXPECT_EQ(rb->mass, 3.0f);
  EXPECT_EQ(rb->gravityScale, 0.5f);
  EXPECT_EQ(rb->linearDrag, 0.1f);
  EXPECT_EQ(rb->angularDrag, 0.2f);
  EXPECT_TRUE(rb->freezeRotation);
  auto* circle = ball.GetComponent<CircleCollider2D>();
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->radius, 0.75f);
  EXPECT_TRUE(circle->isTrigger);
  EXPECT_EQ(circle->offset, Vec2(0.5f, 0));
  auto* box = hoop.GetComponent<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size, Vec2(2, 3));
  EXPECT_EQ(box->density, 2.0f);
  EXPECT_EQ(box->friction, 0.1f);
  EXPECT_EQ(box->bounciness, 0.8f);
  // Loaded colliders take part in the world with their offset.
  EXPECT_EQ(Physics2D::OverlapPoint({2.2f, 2}), circle);
}

}  // namespace
