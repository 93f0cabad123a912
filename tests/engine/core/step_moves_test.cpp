// Frames between fixed steps show what the last step moved part of the way,
// and put it back before the game runs on.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

// Runs its action inside each fixed step (and optionally each frame).
class StepAction : public Component {
 public:
  std::function<void(SceneObject&)> inStep, inFrame;
  void OnPhysicsStep() override {
    if (inStep) inStep(object());
  }
  void OnFrame() override {
    if (inFrame) inFrame(object());
  }
};

struct Case {
  const char* what;
  float startAngle;
  std::function<void(SceneObject&)> inStep, inFrame;
  // Where the moved object (or the child its step made) is shown between
  // steps, and where it is after.
  float shownX, shownAngle, realX, realAngle;
  bool onChild = false;
};

class StepMovesTest : public testsupport::RuntimeTest, public testing::WithParamInterface<Case> {};

// Two frames of 1/60 s hold one step of 0.02 s: the second frame falls two
// thirds of the way to the next step.
constexpr float kShown = 2.0f / 3.0f;

TEST_P(StepMovesTest, ShowsTheLastStepsMovesPartWayAndPutsThemBack) {
  const Case& c = GetParam();
  SceneObject& o = rt().CreateObject("Moved");
  o.transform().SetLocalEulerAngles({0, 0, c.startAngle});
  auto& action = o.AddComponent<StepAction>();
  action.inStep = c.inStep;
  action.inFrame = c.inFrame;
  Frames(2);
  ASSERT_NEAR(rt().time().stepFraction(), kShown, 1e-4);
  Transform& t = c.onChild ? *o.transform().GetChild(0) : o.transform();
  rt().stepMoves().ShowBetween(rt().time().stepFraction(), 10);
  EXPECT_NEAR(t.localPosition().x, c.shownX, 1e-4);
  EXPECT_NEAR(t.localEulerAngles().z, c.shownAngle, 1e-3);
  rt().stepMoves().PutBack();
  EXPECT_FLOAT_EQ(t.localPosition().x, c.realX);
  EXPECT_FLOAT_EQ(t.localEulerAngles().z, c.realAngle);
}

void MoveAndTurn(SceneObject& o) {
  o.transform().SetLocalPosition(o.transform().localPosition() + Vec3{1, 0, 0});
  o.transform().SetLocalEulerAngles({0, 0, o.transform().localEulerAngles().z + 30});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepMovesTest,
    testing::Values(
        Case{"a steady move and turn", 0, MoveAndTurn, nullptr, kShown, 30 * kShown, 1, 30},
        Case{"a turn across the half circle goes the short way", 170,
             [](SceneObject& o) {
               o.transform().SetLocalEulerAngles({0, 0, 190});
             },
             nullptr, 0, 170 + 20 * kShown, 0, 190},
        Case{"a jump further than the limit is shown where it landed", 0,
             [](SceneObject& o) {
               o.transform().SetLocalPosition({25, 0, 0});
             },
             nullptr, 25, 0, 25, 0},
        Case{"moved again after the step: the newer place stands", 0,
             [](SceneObject& o) {
               o.transform().SetLocalPosition({1, 0, 0});
             },
             [](SceneObject& o) {
               o.transform().SetLocalPosition({3, 0, 0});
             },
             3, 0, 3, 0},
        Case{
            "made and placed inside the step: placed, not moving", 0,
            [](SceneObject& o) {
              if (o.transform().childCount() == 0)
                Runtime::Current().CreateObject("Made", &o).transform().SetLocalPosition({4, 0, 0});
            },
            nullptr, 4, 0, 4, 0, true}));

}  // namespace
