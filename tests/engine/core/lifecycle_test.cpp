// Pins the ordering contract of lifecycle.h: every callback is recorded into
// one journal and compared with the expected sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "tests/support/code_scene_source.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

// Callbacks and the scene-loaded handler append here in the order they run. It outlives a test, so
// SetUp clears it, and tests clear it again to leave out the entries of their own preparation.
std::vector<std::string> journal;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void OnCreate() override { Note("create"); }
  void OnSwitchOn() override { Note("on"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnSwitchOff() override { Note("off"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnQuit() override { Note("quit"); }
  // Off by default, so tests can run as many frames as they like without per-frame entries
  // breaking an exact comparison.
  bool recordFrames = false;

 private:
  void Note(const char* what) {
    std::string w = what;
    if (!recordFrames && (w == "frame" || w == "late" || w == "physics")) return;
    journal.push_back(tag_ + ":" + w);
  }
  std::string tag_;
};

// Builds an object outside any scene, with its name as the journal tag. The caller hands it over
// through a scene source or Adopt. The active state is set after the component is added, so an
// inactive object already holds its recorder.
std::unique_ptr<SceneObject> MakeObject(const std::string& name, bool active = true) {
  auto o = std::make_unique<SceneObject>(name);
  o->AddComponent<Recorder>(name);
  o->SetActive(active);
  return o;
}

class LifecycleTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    journal.clear();
    auto source = std::make_unique<testsupport::CodeSceneSource>();
    // The scene covers the cases the order tests need: a root with a child, a root that is
    // switched off, and a later root that shows whether one tree is finished before the next
    // begins.
    source->Add("First", [this](auto& roots) {
      auto a = MakeObject("A");
      a->AddChild(MakeObject("A1"));
      roots.push_back(std::move(a));
      roots.push_back(MakeObject("Off", false));
      roots.push_back(MakeObject("B"));
    });
    source->Add("Second", [](auto& roots) { roots.push_back(MakeObject("C")); });
    rt().SetSceneSource(std::move(source));
    // Writing the signal into the same journal lets a test check where it falls among the
    // component callbacks.
    rt().sceneLoaded.Connect([](Scene& s) { journal.push_back("loaded:" + s.name()); });
  }
};

TEST_F(LifecycleTest, SceneLoadCreatesAndSwitchesOnEverythingBeforeAnyStart) {
  rt().LoadScene("First");
  Frames(1);
  // Each object gets create and on as a pair, a parent before its child, and one root's tree is
  // done before the next root. The signal follows, then the starts in the same order. The
  // switched-off root leaves no entry.
  std::vector<std::string> expected = {"A:create", "A:on",   "A1:create",    "A1:on",
                                       "B:create", "B:on",   "loaded:First", "A:start",
                                       "A1:start", "B:start"};
  EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, LoadingAnotherSceneDestroysTheOldOneFirst) {
  rt().LoadScene("First");
  Frames(1);
  journal.clear();
  rt().LoadScene("Second");
  EXPECT_TRUE(journal.empty()) << "a load waits for the next frame";
  Frames(1);
  // Tear-down goes children first, the reverse of creation, so A1 is gone before A. The old scene
  // is finished before C is created, so the two scenes' components do not overlap.
  std::vector<std::string> expected = {"A1:off",        "A1:destroyed", "A:off",    "A:destroyed",
                                       "B:off",         "B:destroyed",  "C:create", "C:on",
                                       "loaded:Second", "C:start"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(rt().activeScene().name(), "Second");
}

TEST_F(LifecycleTest, FrameCallbacksRunInTheDocumentedOrder) {
  SceneObject& o = rt().CreateObject("R");
  auto& r = o.AddComponent<Recorder>("R");
  r.recordFrames = true;
  // Adding the recorder to a live object has already noted create and on, which would otherwise
  // lead the sequence.
  journal.clear();
  rt().Frame(0.02);  // exactly one fixed step
  std::vector<std::string> expected = {"R:start", "R:physics", "R:frame", "R:late"};
  EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, RunTimeCreationRunsInsideTheCreatingCallAndStartWaitsForTheFrame) {
  SceneObject& o = rt().CreateObject("Made");
  o.AddComponent<Recorder>("Made");
  // No frame has run yet, so both entries were written inside AddComponent.
  EXPECT_EQ(journal, (std::vector<std::string>{"Made:create", "Made:on"}));
  Frames(1);
  EXPECT_EQ(journal.back(), "Made:start");
}

TEST_F(LifecycleTest, SwitchedOffObjectsGetNothingUntilSwitchedOn) {
  auto built = MakeObject("Late", false);
  // Adopting an inactive object runs no callback, not even create. That waits until the object is
  // first switched on.
  SceneObject& o = rt().Adopt(std::move(built));
  Frames(2);
  EXPECT_TRUE(journal.empty());
  o.SetActive(true);
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Late:create", "Late:on", "Late:start"}));
  journal.clear();
  // No frame runs between the two calls and the comparison, so off and on must be delivered inside
  // SetActive itself.
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"Late:off", "Late:on"}))
      << "create and start run once only";
}

TEST_F(LifecycleTest, ASwitchedOffComponentIsCreatedButNotSwitchedOn) {
  SceneObject& o = rt().CreateObject("Holder");
  // The object is off while the component is added, which holds back its callbacks until it can be
  // disabled. On an active object, on would already have run inside AddComponent.
  o.SetActive(false);
  auto& r = o.AddComponent<Recorder>("R");
  r.SetEnabled(false);
  o.SetActive(true);
  Frames(1);
  // Switching the object on creates the disabled component, but on and start stay pending until
  // the component itself is enabled.
  EXPECT_EQ(journal, (std::vector<std::string>{"R:create"}));
  r.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"R:create", "R:on", "R:start"}));
}

TEST_F(LifecycleTest, DestroyRunsChildrenFirstAtTheEndOfTheFrame) {
  SceneObject& parent = rt().CreateObject("P");
  parent.AddComponent<Recorder>("P");
  SceneObject& child = rt().CreateObject("Q", &parent);
  child.AddComponent<Recorder>("Q");
  Frames(1);
  journal.clear();
  // Weak references can be asked after the objects are gone, where the plain C++ references above
  // would dangle. The child has one too because destroying the parent takes it along.
  Ref<SceneObject> parentRef(&parent), childRef(&child);
  rt().Destroy(parent);
  EXPECT_TRUE(parentRef.alive()) << "destroy waits for the end of the frame";
  EXPECT_TRUE(journal.empty());
  Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"Q:off", "Q:destroyed", "P:off", "P:destroyed"}));
  EXPECT_FALSE(parentRef.alive());
  EXPECT_FALSE(childRef.alive());
}

TEST_F(LifecycleTest, QuitReachesEveryCreatedComponent) {
  rt().LoadScene("First");
  Frames(1);
  journal.clear();
  rt().Shutdown();
  ASSERT_GE(journal.size(), 3u);
  // Quit goes parent first, unlike the tear-down after it, which begins with the child A1. The
  // switched-off root was not created, so B follows directly after A1.
  EXPECT_EQ(journal[0], "A:quit");
  EXPECT_EQ(journal[1], "A1:quit");
  EXPECT_EQ(journal[2], "B:quit");
  EXPECT_EQ(journal[3], "A1:off") << "quit comes before the tear-down";
}

}  // namespace

namespace {

// Notes, when created, which of its object's children read as switched on.
class ChildWatcher : public engine::Component {
 public:
  void OnCreate() override {
    // A child reads as on here only if the parent does too, since activeInHierarchy depends on the
    // whole chain. The list therefore shows whether the switch reached the tree before the first
    // create callback.
    for (const auto& child : object().children())
      seen.push_back(child->name() + (child->activeInHierarchy() ? ":on" : ":off"));
  }
  std::vector<std::string> seen;
};

TEST_F(LifecycleTest, AParentCreatedInALoadOrSwitchOnSeesItsChildrenAlreadyOn) {
  auto parent = std::make_unique<SceneObject>("Panel");
  auto& watcher = parent->AddComponent<ChildWatcher>();
  parent->AddChild(std::make_unique<SceneObject>("Button"));
  auto hidden = std::make_unique<SceneObject>("Hidden");
  hidden->SetActive(false);
  parent->AddChild(std::move(hidden));
  // Switched off before it is adopted, so the watcher's create runs inside the later SetActive
  // call, when the children are already in place.
  parent->SetActive(false);
  SceneObject& placed = rt().Adopt(std::move(parent));
  placed.SetActive(true);
  EXPECT_EQ(watcher.seen, (std::vector<std::string>{"Button:on", "Hidden:off"}));
}

}  // namespace
