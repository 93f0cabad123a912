// Weak references, destruction timing, time scale and fixed steps, scenes
// kept across loads and unknown scene names.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "tests/support/code_scene_source.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

// Counts the two kinds of update apart, because pausing stops fixed steps but not frames.
class Counter : public Component {
 public:
  int physicsSteps = 0;
  int frames = 0;
  void OnPhysicsStep() override { ++physicsSteps; }
  void OnFrame() override { ++frames; }
};

using ObjectsTest = testsupport::RuntimeTest;

TEST_F(ObjectsTest, RefsReadAbsentAfterDestroyNowAndNeverResolveToARecycledSlot) {
  SceneObject& a = rt().CreateObject("A");
  Ref<SceneObject> ref(&a);
  // Destroying the object must also clear references to its components, not only those to the
  // object itself.
  Ref<Counter> comp(&a.AddComponent<Counter>());
  rt().DestroyNow(a);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
  EXPECT_EQ(ref.Get(), nullptr);
  // Gives the runtime a frame to release the slot, so the next object can take it while the old
  // reference still exists.
  Frames(1);
  SceneObject& b = rt().CreateObject("B");  // likely takes the freed slot
  EXPECT_FALSE(ref.alive());
  EXPECT_TRUE(Ref<SceneObject>(&b).alive());
}

TEST_F(ObjectsTest, DelayedDestroyCountsScaledTime) {
  SceneObject& a = rt().CreateObject("A");
  Ref<SceneObject> ref(&a);
  rt().Destroy(a, 1.0);
  rt().time().SetTimeScale(0);
  // Three seconds pass at scale zero, three times the delay, and must not count towards it.
  Seconds(3);
  EXPECT_TRUE(ref.alive());
  rt().time().SetTimeScale(1);
  // At sixty frames a second this is about 0.983 s of scaled time, just short of the delay. The
  // next frame completes it.
  Frames(59);
  EXPECT_TRUE(ref.alive());
  Frames(1);
  EXPECT_FALSE(ref.alive());
}

TEST_F(ObjectsTest, FixedStepsAccumulateScaledTimeAndCapLongFrames) {
  SceneObject& a = rt().CreateObject("A");
  auto& c = a.AddComponent<Counter>();
  Frames(60);  // one second: fifty steps of 0.02 s
  EXPECT_EQ(c.physicsSteps, 50);
  rt().time().SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(c.physicsSteps, 50) << "no fixed steps while paused";
  EXPECT_EQ(c.frames, 120) << "frames still run";
  rt().time().SetTimeScale(1);
  rt().Frame(10.0);  // a stall counts as at most a third of a second
  // A third of a second holds 16.7 steps of 0.02 s, so 17 is the most that can be added, even with
  // a remainder left from earlier frames.
  EXPECT_LE(c.physicsSteps, 50 + 17);
  // Real time is neither scaled nor capped: one second of play, one second paused and the full
  // ten-second stall.
  EXPECT_NEAR(rt().time().realTime(), 12.0, 1e-6);
}

TEST_F(ObjectsTest, KeptObjectsSurviveLoadsAndUnknownScenesAreLoggedAndIgnored) {
  auto source = std::make_unique<testsupport::CodeSceneSource>();
  source->Add("One", [](auto& roots) { roots.push_back(std::make_unique<SceneObject>("InOne")); });
  source->Add("Two", [](auto& roots) { roots.push_back(std::make_unique<SceneObject>("InTwo")); });
  rt().SetSceneSource(std::move(source));
  rt().LoadScene("One");
  Frames(1);
  SceneObject& keeper = rt().CreateObject("Keeper");
  rt().CreateObject("Child", &keeper);
  rt().KeepAcrossLoads(*keeper.child(0));  // a child keeps its whole root
  rt().time().SetTimeScale(0.5f);
  // Build indices count from zero in the order the scenes were added, so 1 is "Two".
  rt().LoadScene(1);
  Frames(1);
  EXPECT_EQ(rt().activeScene().name(), "Two");
  EXPECT_EQ(rt().activeScene().buildIndex(), 1);
  // Finding the child under its parent shows that the whole tree was kept, although only the child
  // was passed in.
  EXPECT_NE(rt().FindObject("Keeper/Child"), nullptr);
  EXPECT_EQ(rt().FindObject("InOne"), nullptr);
  EXPECT_FLOAT_EQ(rt().time().timeScale(), 0.5f) << "the time scale survives loads";
  // Both requests fail, one by name and one by an index beyond the two scenes. The current scene
  // must stay loaded, and each failure must name what was asked for.
  rt().LoadScene("Missing");
  rt().LoadScene(7);
  Frames(1);
  EXPECT_EQ(rt().activeScene().name(), "Two");
  EXPECT_TRUE(Log::Contains("'Missing'"));
  EXPECT_TRUE(Log::Contains("build index 7"));
}

TEST_F(ObjectsTest, WorldPlacementFollowsTheParentChain) {
  SceneObject& parent = rt().CreateObject("P");
  SceneObject& child = rt().CreateObject("C", &parent);
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  parent.transform().SetLocalScale({2, 2, 1});
  child.transform().SetLocalPosition({1, 0, 0});
  // Scale comes first, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90
  // degrees to (0, 2) and moves to (10, 2).
  Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  // Setting a world position goes back through the parent: the origin is (-10, 0) from it, turning
  // back by 90 degrees gives (0, 10), and halving gives the local (0, 5).
  child.transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(child.transform().localPosition().x, 0, 1e-5);
  EXPECT_NEAR(child.transform().localPosition().y, 5, 1e-5);
  // Detaching keeps the world position, so the local one is recomputed. If the local (0, 5) were
  // kept instead, the child would jump away from the origin.
  child.transform().SetParent(nullptr);
  EXPECT_NEAR(child.transform().position().x, 0, 1e-5);
  EXPECT_NEAR(child.transform().position().y, 0, 1e-5);
  EXPECT_EQ(child.Path(), "C");
}

}  // namespace

namespace {

TEST_F(ObjectsTest, FindObjectByNameSearchesTheWholeHierarchyForSwitchedOnObjects) {
  SceneObject& canvas = rt().CreateObject("Canvas");
  SceneObject& panel = rt().CreateObject("Panel", &canvas);
  SceneObject& hidden = rt().CreateObject("Hidden", &canvas);
  // A second object of the same name under a parent that gets switched off. It is itself still on,
  // so the search has to look at the state of the whole chain.
  rt().CreateObject("Target", &hidden);
  SceneObject& target = rt().CreateObject("Target", &panel);
  hidden.SetActive(false);
  EXPECT_EQ(rt().FindObject("Target"), &target) << "nested, and the switched-off one skipped";
  EXPECT_EQ(rt().FindObject("Canvas/Panel/Target"), &target);
  EXPECT_EQ(rt().FindObject("Panel/Target"), nullptr) << "a path starts at a root";
  panel.SetActive(false);
  EXPECT_EQ(rt().FindObject("Target"), nullptr);
}

}  // namespace
