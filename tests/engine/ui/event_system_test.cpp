// Dispatch of the pointer: presses, releases and clicks reach the right
// object (a release goes to the object that took the press, a click needs
// the release over it), the topmost raycast target wins, graphics that are
// not raycast targets and switched-off handlers are passed over, drags start
// past the threshold, and scene objects are hit through their colliders.
#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;
using Log = std::vector<std::string>;

namespace {

class EventSystemTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas_ = &MakeCanvas();
    a_ = &MakeImage(*canvas_, "A", {-200, 0}, {100, 100});
    b_ = &MakeImage(*canvas_, "B", {200, 0}, {100, 100});
    Record(*a_);
    Record(*b_);
  }
  SceneObject* canvas_ = nullptr;
  SceneObject* a_ = nullptr;
  SceneObject* b_ = nullptr;
};

TEST_F(EventSystemTest, ReleaseGoesToThePressedObjectAndClicksOnlyOverIt) {
  struct Case {
    const char* name;
    const char* pressOn;  // "A", "B" or "" (empty screen)
    const char* releaseOn;
    Log expected;
  };
  const Case cases[] = {
      {"tap", "A", "A", {"down:A", "up:A", "click:A"}},
      {"released outside", "A", "B", {"down:A", "begin:A", "drag:A", "up:A", "end:A"}},
      {"released on nothing", "A", "", {"down:A", "begin:A", "drag:A", "up:A", "end:A"}},
      {"pressed on nothing", "", "A", {}},
  };
  auto at = [&](const char* where) -> Vec2 {
    std::string w = where;
    if (w == "A") return ScreenOf(*a_);
    if (w == "B") return ScreenOf(*b_);
    return {640, 650};
  };
  for (const Case& c : cases) {
    log().clear();
    Step(at(c.pressOn), true);
    Step(at(c.releaseOn), true);  // moved while held
    Step(at(c.releaseOn), false);
    Step({640, 650}, false);
    EXPECT_EQ(Presses(), c.expected) << c.name;
  }
}

TEST_F(EventSystemTest, ATapInsideOneFrameIsAClick) {
  Input::BeginFrame();
  Input::FeedPointer(ScreenOf(*a_), true);
  Input::FeedPointer(ScreenOf(*a_), false);
  Frames(1);
  EXPECT_EQ(Presses(), (Log{"down:A", "up:A", "click:A"}));
}

TEST_F(EventSystemTest, TopmostRaycastTargetWins) {
  // A later sibling draws over A.
  SceneObject& cover = MakeImage(*canvas_, "Cover", {-200, 0}, {60, 60});
  Record(cover);
  Tap(ScreenOf(*a_));
  EXPECT_EQ(Presses(), (Log{"down:Cover", "up:Cover", "click:Cover"}));

  log().clear();
  cover.GetComponent<Image>()->raycastTarget = false;
  Tap(ScreenOf(*a_));
  EXPECT_EQ(Presses(), (Log{"down:A", "up:A", "click:A"})) << "a non-target lets the press through";

  // A canvas with a higher sorting order draws over one made after it.
  log().clear();
  SceneObject& high = MakeCanvas("High", 5);
  SceneObject& low = MakeCanvas("Low", 1);
  Record(MakeImage(high, "OnHigh", {-200, 0}, {30, 30}));
  Record(MakeImage(low, "OnLow", {-200, 0}, {30, 30}));
  Tap(ScreenOf(*a_));
  EXPECT_EQ(Presses(), (Log{"down:OnHigh", "up:OnHigh", "click:OnHigh"}));
}

TEST_F(EventSystemTest, HandlersComeFromTheNearestAncestorThatIsSwitchedOn) {
  // A label over A without handlers of its own: A takes the events.
  SceneObject& label = MakeRect(*a_, "Label", {0, 0}, {80, 40});
  label.AddComponent<TextLabel>();
  Tap(ScreenOf(label));
  EXPECT_EQ(Presses(), (Log{"down:A", "up:A", "click:A"}));

  // A switched-off handler is passed over.
  log().clear();
  uitest::Recorder& own = Record(label);
  own.SetEnabled(false);
  Tap(ScreenOf(label));
  EXPECT_EQ(Presses(), (Log{"down:A", "up:A", "click:A"}));
  own.SetEnabled(true);
  log().clear();
  Tap(ScreenOf(label));
  EXPECT_EQ(Presses(), (Log{"down:Label", "up:Label", "click:Label"}));

  // A switched-off object is not hit at all.
  log().clear();
  a_->SetActive(false);
  Tap(ScreenOf(*b_) + Vec2{-400, 0});
  EXPECT_EQ(Presses(), Log{});
}

TEST_F(EventSystemTest, HoverEntersAndExitsTheObjectAndItsAncestors) {
  SceneObject& inner = MakeImage(*a_, "Inner", {0, 0}, {40, 40});
  Record(inner);
  Step(ScreenOf(*a_) + Vec2{40, 40}, false);
  Step(ScreenOf(inner), false);
  Step(ScreenOf(*b_), false);
  EXPECT_EQ(log(), (Log{"enter:A", "enter:Inner", "exit:Inner", "exit:A", "enter:B"}));
}

TEST_F(EventSystemTest, DragsBeginPastTheThresholdAndEndAtTheRelease) {
  Vec2 start = ScreenOf(*a_);
  Step(start, true);
  Step(start + Vec2{2, 0}, true);  // under the threshold
  EXPECT_EQ(Presses(), (Log{"down:A"}));
  Step(start + Vec2{20, 0}, true);
  Step(start + Vec2{20, 0}, true);  // no movement: no drag event
  Step(start + Vec2{30, 0}, true);
  Step(start + Vec2{30, 0}, false);
  EXPECT_EQ(Presses(), (Log{"down:A", "begin:A", "drag:A", "drag:A", "up:A", "click:A", "end:A"}));
}

TEST_F(EventSystemTest, ADragTakenByAnotherObjectCancelsTheClick) {
  // A list that scrolls (drags) holding a button that only clicks.
  class Scroller : public Component, public DragHandler {
   public:
    int drags = 0;
    void OnDrag(PointerEventData&) override { ++drags; }
  };
  SceneObject& list = MakeImage(*canvas_, "List", {0, -200}, {400, 200});
  auto& scroller = list.AddComponent<Scroller>();
  SceneObject& entry = MakeImage(list, "Entry", {0, 0}, {100, 50});
  auto& button = entry.AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  Step(ScreenOf(entry), true);
  Step(ScreenOf(entry) + Vec2{0, 30}, true);
  Step(ScreenOf(entry), false);
  EXPECT_EQ(scroller.drags, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.isPointerDown()) << "the button heard the release when the drag took over";
  Tap(ScreenOf(entry));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SceneObjectsAreHitThroughTheirCollidersUnderTheInterface) {
  PhysicsWorld::Install(rt());
  SceneObject& camera = rt().CreateObject("Camera");
  camera.transform().SetPosition({0, 0, -10});
  camera.AddComponent<Camera>().orthographicSize = 5;
  auto makeBall = [&](const std::string& name, Vec3 at, int order) -> SceneObject& {
    SceneObject& o = rt().CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider2D>().size = {2, 2};
    o.AddComponent<SpriteRenderer>().SetSortingOrder(order);
    Record(o);
    return o;
  };
  makeBall("Back", {0, 0, 0}, 0);
  SceneObject& front = makeBall("Front", {0.5f, 0, 0}, 2);
  Frames(2);  // the colliders take their places in a physics step
  Vec2 screen = camera.GetComponent<Camera>()->WorldToScreenPoint(Vec2{0.2f, 0});
  Tap(screen);
  EXPECT_EQ(Presses(), (Log{"down:Front", "up:Front", "click:Front"}))
      << "the higher sorting order wins";

  // An interface graphic over the ball takes the press instead.
  log().clear();
  SceneObject& panel = MakeImage(*canvas_, "Panel", {0, 0}, {1280, 720});
  Tap(screen);
  EXPECT_EQ(Presses(), Log{});
  EXPECT_TRUE(events().pointerOverInterface());
  panel.SetActive(false);
  front.SetActive(false);
  Frames(1);
  Tap(screen);
  EXPECT_EQ(Presses(), (Log{"down:Back", "up:Back", "click:Back"}));
}

TEST_F(EventSystemTest, PressingElsewhereClearsTheSelection) {
  SceneObject& box = MakeImage(*canvas_, "Box", {0, 200}, {300, 60});
  auto& field = box.AddComponent<InputField>();
  Tap(ScreenOf(box));
  EXPECT_EQ(events().selected(), &box);
  EXPECT_TRUE(field.isFocused());
  Tap(ScreenOf(*b_));  // a plain image, nothing selectable
  EXPECT_EQ(events().selected(), nullptr);
  EXPECT_FALSE(field.isFocused());
}

}  // namespace
