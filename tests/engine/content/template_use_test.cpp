// Using a template at run time: a copy placed by Instantiate already stands
// where it was asked to when its creation callbacks run, and a template's
// component values can be read without building anything.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/template_values.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

// Records what a component can see of its own object while its callbacks run, so a test can check
// the state at that moment and not only after Instantiate has returned.
class Marker : public Component {
 public:
  float weight = 0;
  int created = 0;
  Vec3 seenAtCreate;
  float turnAtSwitchOn = 0;
  // Shared by all instances and not reset by a new one, so SetUp has to zero it before each test.
  static inline int made = 0;
  static void Describe(ComponentType<Marker>& type) {
    type.Name("TemplateUseMarker").Field("weight", &Marker::weight);
  }
  void OnCreate() override {
    ++made;
    ++created;
    seenAtCreate = transform().position();
  }
  void OnSwitchOn() override { turnAtSwitchOn = transform().rotationZ(); }
};

// The root and its child carry the same component type with different weights, 0.6 and 2, so a
// read that picks the wrong object shows up in the value.
ObjectTemplate Ball() {
  return ObjectTemplate("templates/ball", nlohmann::json::parse(R"({
    "name": "Ball", "transform": {"position": [1, 1, 0]},
    "components": [{"type": "TemplateUseMarker", "weight": 0.6}],
    "children": [{"name": "Shadow", "components": [{"type": "TemplateUseMarker", "weight": 2}]}]})"));
}

class TemplateUseTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Log::SetEcho(false);
    ASSERT_TRUE(Registry::Instance().Add<Marker>());
    Marker::made = 0;
  }
  void TearDown() override {
    Log::SetEcho(true);
    RuntimeTest::TearDown();
  }
};

TEST_F(TemplateUseTest, APlacedCopyStandsThereBeforeItsCallbacksRun) {
  SceneObject& holder = rt().CreateObject("Holder");
  holder.transform().SetPosition({10, 0, 0});
  holder.transform().SetRotationZ(30);

  ObjectTemplate ball = Ball();
  // The position and angle are in world space and replace the template's own position of (1, 1,
  // 0). Taken as local to the holder, which sits at (10, 0, 0) turned by 30 degrees, the same
  // arguments would put the copy near (10.6, 4.96) with a turn of 120.
  SceneObject* copy = Instantiate(ball, {3, 4, 0}, 90, &holder);
  ASSERT_NE(copy, nullptr);
  auto* marker = copy->GetComponent<Marker>();
  EXPECT_EQ(marker->created, 1);
  EXPECT_NEAR(marker->seenAtCreate.x, 3, 1e-4);
  EXPECT_NEAR(marker->seenAtCreate.y, 4, 1e-4);
  EXPECT_NEAR(marker->turnAtSwitchOn, 90, 1e-3);
  EXPECT_EQ(copy->parent(), &holder);
  EXPECT_TRUE(copy->activeInHierarchy());

  // A live object copied the same way; an original that is off stays off.
  copy->SetActive(false);
  SceneObject* second = Instantiate(*copy, {-2, 0, 0}, 0);
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_NEAR(second->transform().position().x, -2, 1e-4);
  // Zero shows two things: the switched-off copy has not run OnCreate, and the original's count of
  // 1 was not carried over.
  EXPECT_EQ(second->GetComponent<Marker>()->created, 0);
}

TEST_F(TemplateUseTest, ATemplatesValuesAreReadWithoutBuildingIt) {
  ObjectTemplate ball = Ball();
  const std::size_t roots = rt().activeScene().roots().size();

  std::unique_ptr<Marker> root = ReadTemplateComponent<Marker>(ball);
  std::unique_ptr<Marker> shadow = ReadTemplateComponent<Marker>(ball, "Shadow");
  ASSERT_TRUE(root && shadow);
  EXPECT_FLOAT_EQ(root->weight, 0.6f);
  EXPECT_FLOAT_EQ(shadow->weight, 2);
  EXPECT_EQ(Marker::made, 0);  // nothing was created
  EXPECT_EQ(rt().activeScene().roots().size(), roots);

  EXPECT_EQ(ReadTemplateComponent<Marker>(ball, "Nowhere"), nullptr);
  // The message joins the template's path and the child name that was asked for with a colon.
  EXPECT_TRUE(Log::Contains("No TemplateUseMarker to read in templates/ball:Nowhere"));
}

}  // namespace
