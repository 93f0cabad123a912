// The state animator: states from content played by name, keyframed tracks
// sampled linearly, looping or holding at the end, and its place in the frame.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/state_animator.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/image.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

class StateAnimatorTest : public testsupport::RuntimeTest {
 protected:
  static constexpr float kTick = 0.125f;
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) rt().Frame(kTick);
  }
  // A jaguar with a running state (looping bob and spin) and a landing
  // state (fades in once and holds).
  SceneObject& Jaguar() {
    nlohmann::json doc = nlohmann::json::parse(R"({"objects": [
      {"name": "Player", "components": [
        {"type": "StateAnimator", "defaultState": "Onca_Correndo", "states": [
          {"name": "Onca_Correndo", "loop": true,
           "position": [[0, [0, 0]], [0.5, [0, 1]], [1, [0, 0]]],
           "rotation": [[0, 0], [1, 360]]},
          {"name": "Onca_CaindoDoPulo", "loop": false,
           "scale": [[0, [2, 2]], [0.5, [1, 1]]],
           "color": [[0, [1, 1, 1, 0]], [0.25, "#FFFFFFFF"]]}]}]}]})");
    std::vector<std::unique_ptr<SceneObject>> roots;
    EXPECT_TRUE(SceneBuilder::BuildScene(doc, "jaguar.json", roots));
    roots[0]->AddComponent<Image>();  // the picture whose colour the landing fades
    return rt().Adopt(std::move(roots[0]));
  }
};

TEST_F(StateAnimatorTest, PlaysTheDefaultStateAndLoopsItsTracks) {
  SceneObject& o = Jaguar();
  auto* anim = o.GetComponent<StateAnimator>();
  ASSERT_NE(anim, nullptr);
  ASSERT_EQ(anim->states.size(), 2u);
  Ticks(1);  // started this frame, then advanced in the animation step
  EXPECT_EQ(anim->currentState(), "Onca_Correndo");
  EXPECT_NEAR(o.transform().localPosition().y, 0.25f, 1e-5);
  Ticks(3);  // 0.5 s: the top of the bob
  EXPECT_NEAR(o.transform().localPosition().y, 1.0f, 1e-5);
  EXPECT_NEAR(o.transform().localEulerAngles().z, 180.0f, 1e-3);
  Ticks(6);  // 1.25 s: round again
  EXPECT_NEAR(o.transform().localPosition().y, 0.5f, 1e-5);
  EXPECT_TRUE(anim->IsPlaying("Onca_Correndo"));
}

TEST_F(StateAnimatorTest, PlayingByNameSwitchesStatesAndAOnceStateHoldsItsEnd) {
  SceneObject& o = Jaguar();
  auto* anim = o.GetComponent<StateAnimator>();
  auto* picture = o.GetComponent<Image>();
  Ticks(2);
  anim->Play("Onca_CaindoDoPulo");
  EXPECT_EQ(o.transform().localScale(), Vec3(2, 2, 1));  // applied at once
  EXPECT_EQ(picture->color().a, 0.0f);
  Ticks(1);
  EXPECT_NEAR(picture->color().a, 0.5f, 1e-5);
  anim->Play("Onca_CaindoDoPulo");  // already playing: goes on
  Ticks(3);
  EXPECT_FALSE(anim->IsPlaying("Onca_CaindoDoPulo"));
  EXPECT_EQ(anim->currentState(), "Onca_CaindoDoPulo");
  EXPECT_EQ(o.transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(picture->color().a, 1.0f);
  anim->Play("Onca_CaindoDoPulo");  // finished: plays again
  EXPECT_EQ(o.transform().localScale(), Vec3(2, 2, 1));

  anim->Play("Onca_Voando");
  EXPECT_EQ(Log::Count("no state named 'Onca_Voando'"), 1);
  EXPECT_EQ(anim->currentState(), "Onca_CaindoDoPulo");
}

TEST_F(StateAnimatorTest, FollowsScaledTimeUnlessToldOtherwise) {
  SceneObject& o = Jaguar();
  auto* anim = o.GetComponent<StateAnimator>();
  Ticks(1);
  rt().time().SetTimeScale(0);
  Ticks(4);
  EXPECT_EQ(anim->stateTime(), 0.125f);
  anim->unscaledTime = true;
  Ticks(1);
  EXPECT_EQ(anim->stateTime(), 0.25f);
  o.SetActive(false);
  Ticks(2);
  o.SetActive(true);
  Ticks(1);
  EXPECT_EQ(anim->stateTime(), 0.375f);  // switched-off animators stand still
}

TEST_F(StateAnimatorTest, MalformedStatesAreReportedWhereTheyAre) {
  nlohmann::json doc = nlohmann::json::parse(R"({"objects": [{"name": "Bad", "components": [
    {"type": "StateAnimator", "states": [{"name": "A", "position": [[0, "up"]]}, {"loop": true}]}]}]})");
  std::vector<std::unique_ptr<SceneObject>> roots;
  EXPECT_FALSE(SceneBuilder::BuildScene(doc, "bad.json", roots));
  EXPECT_TRUE(Log::Contains("states/0/position/0"));
  EXPECT_TRUE(Log::Contains("expected the state's \"name\""));
}

}  // namespace
