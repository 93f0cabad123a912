// The three singleton policies across scene loads: who owns the slot, whose
// object goes, who is kept, and who is told about loads.
#include "game/core/singletons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "game/core/imortal_systems.h"
#include "tests/support/code_scene_source.h"
#include "tests/support/runtime_fixture.h"

namespace Storybook {
namespace {

// Shared by the hooks of the three classes below, so the order of their calls can be compared. It
// outlives each test and is therefore emptied in SetUp.
std::vector<std::string> awakened;

class Newest : public _ResetedInstance<Newest> {
 protected:
  void AwakeInstance() override { awakened.push_back("Newest@" + object().name()); }
};

class Unique : public _Instance<Unique> {
 public:
  int reloads = 0;
  void StartReload() override { ++reloads; }

 protected:
  void AwakeInstance() override { awakened.push_back("Unique@" + object().name()); }
};

class Kept : public _InstancePersist<Kept> {
 public:
  // Both flags are read inside the hook, since a check made after the load could not tell in which
  // order registering, keeping and the hook took place.
  bool registeredBeforeHook = false;
  bool keptBeforeHook = false;

 protected:
  void AwakeInstance() override {
    awakened.push_back("Kept@" + object().name());
    registeredBeforeHook = _.Get() == this;
    keptBeforeHook = object().scene() == &engine::Runtime::Current().persistentScene();
  }
};

// A plain component, to see what else goes with a removed object.
class Passenger : public engine::Component {};

// The object carrying a slot's instance, nullptr when the slot reads as absent.
template <class T>
engine::SceneObject* OwnerOf(const engine::Ref<T>& slot) {
  T* instance = slot.Get();
  return instance ? &instance->object() : nullptr;
}

// Components are added from left to right in the order of the template arguments, so Make<Kept,
// _ImortalSystems, Unique> adds Kept first and Unique last.
template <class... C>
std::unique_ptr<engine::SceneObject> Make(const std::string& name) {
  auto o = std::make_unique<engine::SceneObject>(name);
  (o->AddComponent<C>(), ...);
  return o;
}

class SingletonsTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    awakened.clear();
    auto source = std::make_unique<testsupport::CodeSceneSource>();
    source->Add("TwoNewest", [](auto& roots) {
      roots.push_back(Make<Newest>("N1"));
      roots.push_back(Make<Newest>("N2"));
    });
    source->Add("OneNewest", [](auto& roots) { roots.push_back(Make<Newest>("N3")); });
    source->Add("TwoUnique", [](auto& roots) {
      roots.push_back(Make<Unique>("U1"));
      // A Passenger stands on each side of Unique and another on a child, so the test sees whether
      // components added before and after the duplicate, and children too, go with it.
      auto second = Make<Passenger, Unique, Passenger>("U2");
      second->AddChild(Make<Passenger>("U2Child"));
      roots.push_back(std::move(second));
    });
    source->Add("OneUnique", [](auto& roots) { roots.push_back(Make<Unique>("U3")); });
    source->Add("Systems", [](auto& roots) {
      // Unique shares an object with two persistent classes, so it survives loads without asking
      // for that itself.
      roots.push_back(Make<Kept, _ImortalSystems, Unique>("Systems"));
      roots.push_back(Make<Passenger>("Other"));
    });
    source->Add("Plain", [](auto& roots) { roots.push_back(Make<Passenger>("Nothing")); });
    rt().SetSceneSource(std::move(source));
  }
  void Load(const std::string& name) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(rt().LoadScene(name));
    Frames(1);
  }
  engine::SceneObject* Find(const std::string& name) { return rt().FindObject(name); }
};

TEST_F(SingletonsTest, ResetedInstanceTakesTheNewestCopyInEveryScene) {
  Load("TwoNewest");
  ASSERT_TRUE(Newest::_);
  // N1 wakes first and takes the slot, then N2 wakes and takes it over, so the last copy in the
  // scene's order wins.
  EXPECT_EQ(OwnerOf(Newest::_), Find("N2"));
  EXPECT_EQ(awakened, (std::vector<std::string>{"Newest@N1", "Newest@N2"}));
  EXPECT_NE(Find("N1"), nullptr) << "the replaced copy is not touched";

  Load("OneNewest");
  EXPECT_EQ(OwnerOf(Newest::_), Find("N3"));

  Load("Plain");
  EXPECT_FALSE(Newest::_) << "a destroyed instance reads as absent";
  EXPECT_EQ(Newest::_.Get(), nullptr);
}

TEST_F(SingletonsTest, SecondLiveInstanceRemovesItsWholeObjectWithoutRegistering) {
  Load("TwoUnique");
  ASSERT_TRUE(Unique::_);
  EXPECT_EQ(OwnerOf(Unique::_), Find("U1"));
  // U2 never reaches its hook: it finds the slot taken by U1 and is removed first.
  EXPECT_EQ(awakened, (std::vector<std::string>{"Unique@U1"}));
  EXPECT_EQ(Find("U2"), nullptr);
  EXPECT_EQ(Find("U2/U2Child"), nullptr);
  EXPECT_EQ(rt().FindAll<Passenger>(true).size(), 0u) << "every component and child went with it";
  EXPECT_EQ(rt().activeScene().roots().size(), 1u);
}

TEST_F(SingletonsTest, InstanceOfAnEndedSceneIsReplacedByTheNextScenesCopy) {
  Load("OneUnique");
  // A copy of the slot's reference, to follow the first instance after the slot has moved on. It
  // must read as absent once its scene has ended.
  engine::Ref<Unique> first = Unique::_;
  Load("OneUnique");
  EXPECT_FALSE(first);
  ASSERT_TRUE(Unique::_);
  // The second entry shows that the new copy found the slot free and registered, instead of
  // removing itself as a duplicate.
  EXPECT_EQ(awakened, (std::vector<std::string>{"Unique@U3", "Unique@U3"}));
}

TEST_F(SingletonsTest, InstanceIsToldAfterEveryLoadWhileSwitchedOn) {
  Load("OneUnique");
  Unique* u = Unique::_.Get();
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->reloads, 1) << "the load that created it counts";

  // Moves the object out of the scene that is about to end, so the raw pointer u stays valid
  // through the following loads.
  rt().KeepAcrossLoads(u->object());
  Load("Plain");
  EXPECT_EQ(u->reloads, 2);

  u->SetEnabled(false);
  Load("Plain");
  EXPECT_EQ(u->reloads, 2) << "not told while switched off";

  u->SetEnabled(true);
  u->object().SetActive(false);
  u->object().SetActive(true);
  Load("Plain");
  // Starting from 2, one load gives 3. A second subscription left over from switching off and on
  // would give 4.
  EXPECT_EQ(u->reloads, 3) << "switched off and on again: subscribed once";
}

TEST_F(SingletonsTest, PersistentObjectOutlivesLoadsAndLaterCopiesRemoveThemselves) {
  Load("Systems");
  engine::Ref<_ImortalSystems> systems = _ImortalSystems::_;
  engine::SceneObject* keptObject = OwnerOf(systems);
  ASSERT_NE(keptObject, nullptr);
  engine::SceneObject& kept = *keptObject;
  EXPECT_EQ(kept.scene(), &rt().persistentScene());
  Kept* k = Kept::_.Get();
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(k->registeredBeforeHook);
  EXPECT_TRUE(k->keptBeforeHook) << "order: register, keep across loads, hook";
  ASSERT_EQ(OwnerOf(Unique::_), &kept);
  int reloadsBefore = Unique::_.Get()->reloads;

  Load("Plain");
  // This load builds a fresh "Systems" object. Its copies find their slots taken, and the whole
  // object is removed, leaving "Other" as the only root.
  Load("Systems");  // the first scene once more
  EXPECT_TRUE(systems);
  EXPECT_EQ(_ImortalSystems::_, systems);
  EXPECT_EQ(Kept::_.Get(), k);
  ASSERT_EQ(OwnerOf(Unique::_), &kept) << "the copy on the reloaded object removed itself";
  // One notice for "Plain" and one for "Systems": the surviving Unique hears of both loads.
  EXPECT_EQ(Unique::_.Get()->reloads, reloadsBefore + 2);
  EXPECT_EQ(rt().persistentScene().roots().size(), 1u);
  EXPECT_EQ(rt().activeScene().roots().size(), 1u) << "only 'Other' is left in the scene";
  // One entry per class after two loads of "Systems", so the removed copies never ran their hooks.
  EXPECT_EQ(awakened, (std::vector<std::string>{"Kept@Systems", "Unique@Systems"}));
}

}  // namespace
}  // namespace Storybook
