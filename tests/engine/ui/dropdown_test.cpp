// Dropdowns: the caption shows the picked option, the value is clamped to
// the options and notifies only on a change; a click opens a list with one
// item per option below the dropdown, a pick sets the value and closes it,
// a press outside closes it without a pick; a list that would run off the
// screen opens upward, or slides into view and scrolls under a drag or the
// wheel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

// Builds a fresh dropdown for each test and drives it with direct calls, taps and stepped frames.
// The fixture wires the caption, a one-item list template and a listener by hand but adds no
// options, so each test fills those in first. Values passed to the listener collect in heard_,
// which lets a test check both the order of notifications and their absence. Closing shows in
// isShown() at once, whereas tests step a frame before they rely on the list object being gone.
class DropdownTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas_ = &MakeCanvas();
    root_ = &MakeImage(*canvas_, "Language", {0, 200}, {300, 60});
    SceneObject& caption = MakeRect(*root_, "Label", {0, 0}, {280, 50});
    caption_ = &caption.AddComponent<TextLabel>();
    // The list template: under the dropdown, as wide, with one 50-high item.
    SceneObject& model = MakeImage(*root_, "Template", {0, 0}, {0, 0});
    // Anchored to the dropdown's bottom edge with the pivot at its own top, so the list hangs
    // downwards. The zero width delta makes it as wide as the dropdown.
    model.transform().SetRect({{0, 0}, {1, 0}, {0.5f, 1}, {0, 60}, {0, 0}});
    SceneObject& item = MakeImage(model, "Item", {0, 0}, {0, 0});
    // Stretched across the template's top: 5 units free on either side and 5 above. With the
    // 50-high item in a 60-high template, 5 are left below too.
    item.transform().SetRect({{0, 1}, {1, 1}, {0.5f, 1}, {-10, 50}, {0, -5}});
    SceneObject& itemLabel = MakeRect(item, "Item Label", {0, 0}, {200, 40});
    auto& itemText = itemLabel.AddComponent<TextLabel>();
    // Keeps the label out of hit tests, so a tap on the middle of an item meets the item's own
    // image.
    itemText.raycastTarget = false;
    SceneObject& check = MakeImage(item, "Item Checkmark", {-120, 0}, {20, 20});
    (void)check;
    dropdown_ = &root_->AddComponent<Dropdown>();
    dropdown_->captionText = caption_;
    dropdown_->listTemplate = &model;
    dropdown_->itemText = &itemText;
    dropdown_->onValueChanged.AddListener([this](int v) { heard_.push_back(v); });
  }
  void AddLanguages() {
    dropdown_->AddOptions(std::vector<std::string>{"Portugues", "English", "Español"});
  }

  SceneObject* canvas_ = nullptr;
  SceneObject* root_ = nullptr;
  TextLabel* caption_ = nullptr;
  Dropdown* dropdown_ = nullptr;
  std::vector<int> heard_;
};

TEST_F(DropdownTest, CaptionShowsThePickAndValueChangesNotifyOnce) {
  Frames(1);
  EXPECT_FALSE(dropdown_->listTemplate->activeSelf()) << "the template only serves as a model";
  dropdown_->SetValue(2);  // no options yet: nothing to pick
  EXPECT_EQ(dropdown_->value(), 0);
  AddLanguages();
  EXPECT_EQ(caption_->text(), "Portugues");

  // Each pair is the value set and the value expected with three options. The repeated 1 must not
  // notify again, 7 is clamped to the last index 2, and -1 to 0, so the listener hears 1, 2, 0.
  const std::pair<int, int> picks[] = {{1, 1}, {1, 1}, {7, 2}, {-1, 0}};
  for (auto [set, expected] : picks) {
    dropdown_->SetValue(set);
    EXPECT_EQ(dropdown_->value(), expected) << "set " << set;
    EXPECT_EQ(caption_->text(), dropdown_->options()[static_cast<std::size_t>(expected)].text);
  }
  EXPECT_EQ(heard_, (std::vector<int>{1, 2, 0}));

  dropdown_->SetValueWithoutNotify(2);
  EXPECT_EQ(caption_->text(), "Español");
  dropdown_->options()[2].text = "Espanhol";  // edited directly: shown after a refresh
  EXPECT_EQ(caption_->text(), "Español");
  dropdown_->RefreshShownValue();
  EXPECT_EQ(caption_->text(), "Espanhol");

  dropdown_->ClearOptions();
  EXPECT_EQ(dropdown_->value(), 0);
  EXPECT_EQ(caption_->text(), "");
  // Still the three from the picks: neither the silent set to 2 nor the clearing that took the
  // value back to 0 notified.
  EXPECT_EQ(heard_.size(), 3u);
}

TEST_F(DropdownTest, TheListOpensBelowWithAnItemPerOptionAndClosesOnAPick) {
  AddLanguages();
  dropdown_->SetValueWithoutNotify(1);
  Tap(ScreenOf(*root_));
  ASSERT_TRUE(dropdown_->isShown());
  SceneObject* list = dropdown_->list();
  EXPECT_EQ(list->parent(), canvas_) << "the list draws over the whole canvas";

  std::vector<SceneObject*> items;
  // The trailing space in the prefix matters: it leaves out a child named plainly "Item", as the
  // template's own item is.
  for (const auto& child : list->children())
    if (child->activeSelf() && child->name().rfind("Item ", 0) == 0) items.push_back(child.get());
  ASSERT_EQ(items.size(), 3u);
  Vec2 top = ScreenOf(*root_) + Vec2{0, -30};  // the dropdown's bottom edge
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->GetComponentInChildren<TextLabel>()->text(), dropdown_->options()[i].text);
    // 5 is the top margin and 25 half an item's height, so the centres lie 30, 80 and 130 below
    // the dropdown's edge.
    EXPECT_NEAR(ScreenOf(*items[i]).y, top.y - 5 - 25 - 50.0f * static_cast<float>(i), 0.01f)
        << "item " << i << " stacks below the one before";
    EXPECT_EQ(items[i]->FindChild("Item Checkmark")->activeSelf(), i == 1);
  }
  // The 60-high template already has room for one item, so three options add only two more: 160.
  EXPECT_NEAR(GetLocalRect(list->transform()).height, 60 + 2 * 50, 0.01f)
      << "the list grows per item";

  Tap(ScreenOf(*items[2]));
  EXPECT_EQ(dropdown_->value(), 2);
  EXPECT_EQ(caption_->text(), "Español");
  // Only the tap is heard, since the starting value 1 was set without notifying.
  EXPECT_EQ(heard_, (std::vector<int>{2}));
  EXPECT_FALSE(dropdown_->isShown());
  Frames(1);
  EXPECT_EQ(canvas_->FindChild("Dropdown List"), nullptr) << "the list is gone after the frame";
}

TEST_F(DropdownTest, ATemplateWithRoomForSeveralItemsIsNotGrownPastThem) {
  // The template is drawn for three 60-high items and no margins; the list
  // holds one item per option, so nothing under it is covered by empty list.
  SceneObject& model = *dropdown_->listTemplate;
  model.transform().SetSizeDelta({0, 180});
  SceneObject& item = *model.FindChild("Item");
  item.transform().SetRect({{0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, 0}});
  // An opaque white list would hide the blue marker, so the pixel read later tells the two apart.
  model.GetComponent<Image>()->SetColor({1, 1, 1, 1});
  // Just below where three items end: visible while the list is open.
  SceneObject& below = MakeImage(*canvas_, "Below", {0, 200 - 30 - 180 - 20}, {100, 20});
  below.GetComponent<Image>()->SetColor({0, 0, 1, 1});
  dropdown_->AddOptions(std::vector<std::string>{"Portugues", "English", "Español"});

  // Height is options times 60, shrinking below the template's 180 as well. Adding two items to
  // the full template would give 300 for three options.
  const std::pair<int, float> cases[] = {{3, 180}, {1, 60}, {5, 300}};
  for (auto [options, height] : cases) {
    dropdown_->ClearOptions();
    for (int i = 0; i < options; ++i) dropdown_->AddOptions({"Option " + std::to_string(i)});
    Tap(ScreenOf(*root_));
    ASSERT_TRUE(dropdown_->isShown()) << options << " options";
    EXPECT_NEAR(GetLocalRect(dropdown_->list()->transform()).height, height, 0.01f)
        << options << " options";
    if (options == 3) {
      std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(render().CaptureSurface(),
                                                                SDL_FreeSurface);
      ASSERT_TRUE(shot);
      Vec2 p = ScreenOf(below);
      // Screen points count y upwards while surface rows run from the top, hence the flip; pitch
      // is the row length in bytes.
      const auto* row = static_cast<const Uint8*>(shot->pixels) +
                        (shot->h - 1 - static_cast<int>(p.y)) * shot->pitch;
      const Uint8* px = row + 4 * static_cast<int>(p.x);  // RGBA bytes
      EXPECT_EQ((std::array<int, 3>{px[0], px[1], px[2]}), (std::array<int, 3>{0, 0, 255}))
          << "what lies below the three items still shows";
    }
    dropdown_->Hide();
    // Lets the closed list go before the next case opens its own.
    Frames(1);
  }
}

// The items of the open list, in order.
std::vector<SceneObject*> ListItems(const Dropdown& dropdown) {
  std::vector<SceneObject*> items;
  for (const auto& child : dropdown.list()->children())
    if (child->activeSelf() && child->name().rfind("Item ", 0) == 0) items.push_back(child.get());
  return items;
}

TEST_F(DropdownTest, AListThatWouldRunOffTheScreenOpensUpwardOrSlidesIntoView) {
  // Near the bottom of a 720-pixel screen: the 60 + 2 * 50 list does not fit below.
  root_->transform().SetAnchoredPosition({0, -320});  // the dropdown spans y 10 to 70
  AddLanguages();
  Tap(ScreenOf(*root_));
  ASSERT_TRUE(dropdown_->isShown());
  std::vector<SceneObject*> items = ListItems(*dropdown_);
  ASSERT_EQ(items.size(), 3u);
  for (std::size_t i = 0; i < items.size(); ++i)
    EXPECT_NEAR(ScreenOf(*items[i]).y, 70 + 160 - 5 - 25 - 50.0f * static_cast<float>(i), 0.01f)
        << "item " << i << ": the list stands on the dropdown's top edge";
  Tap(ScreenOf(*items[2]));
  EXPECT_EQ(caption_->text(), "Español");
  Frames(1);

  // Mid-screen, but neither below (y 330 down) nor above (390 up) holds eight 50-high items: the
  // list slides up until it ends at the screen's bottom.
  root_->transform().SetAnchoredPosition({0, 0});
  dropdown_->listTemplate->transform().SetSizeDelta({0, 110});
  dropdown_->AddOptions(
      std::vector<std::string>{"Deutsch", "Français", "Italiano", "Nederlands", "Polski"});
  Tap(ScreenOf(*root_));
  items = ListItems(*dropdown_);
  ASSERT_EQ(items.size(), 8u);
  EXPECT_NEAR(ScreenOf(*items[7]).y, 5 + 25, 0.01f) << "the last item rests above the margin";
  dropdown_->Hide();
  Frames(1);
}

TEST_F(DropdownTest, AListTallerThanTheScreenScrollsUnderADragToItsLastItem) {
  for (int i = 0; i < 20; ++i) dropdown_->AddOptions({"Option " + std::to_string(i)});
  Tap(ScreenOf(*root_));
  std::vector<SceneObject*> items = ListItems(*dropdown_);
  ASSERT_EQ(items.size(), 20u);
  EXPECT_NEAR(ScreenOf(*items[0]).y, 720 - 5 - 25, 0.01f) << "the list starts at the top";
  // Dragging the list up by 400 pixels (from an item: no pick) brings the last item in, and no
  // further than the list's end.
  Vec2 from = ScreenOf(*items[12]);
  for (int step = 0; step <= 20; ++step)
    Step(from + Vec2{0, 20.0f * static_cast<float>(step)}, true);
  Step(from + Vec2{0, 400}, false);
  EXPECT_TRUE(dropdown_->isShown());
  EXPECT_EQ(dropdown_->value(), 0);
  EXPECT_NEAR(ScreenOf(*items[19]).y, 5 + 25, 0.01f);
  Tap(ScreenOf(*items[19]));
  EXPECT_EQ(dropdown_->value(), 19);
}

TEST_F(DropdownTest, TheWheelScrollsATallListAsFarAsItsEnds) {
  for (int i = 0; i < 20; ++i) dropdown_->AddOptions({"Option " + std::to_string(i)});
  Tap(ScreenOf(*root_));
  std::vector<SceneObject*> items = ListItems(*dropdown_);
  Vec2 over = ScreenOf(*items[5]);
  // (notches turned, where the first item's centre is then): towards the reader moves the list
  // up 64 a notch, up to its end; away brings it back, no further than its top.
  const std::pair<float, float> turns[] = {
      {-2, 690 + 128}, {-10, 690 + 290}, {3, 690 + 290 - 192}, {8, 690}};
  for (auto [notches, firstAt] : turns) {
    Input::BeginFrame();
    Input::FeedPointer(over, false);
    Input::FeedWheel(notches);
    rt().Frame(kFrame);
    EXPECT_NEAR(ScreenOf(*items[0]).y, firstAt, 0.01f) << notches << " notches";
  }
}

TEST_F(DropdownTest, APressOutsideTheListClosesItWithoutAPick) {
  AddLanguages();
  SceneObject& other = MakeImage(*canvas_, "Other", {400, -200}, {100, 100});
  Record(other);
  Tap(ScreenOf(*root_));
  ASSERT_TRUE(dropdown_->isShown());
  Tap(ScreenOf(other));
  EXPECT_FALSE(dropdown_->isShown());
  EXPECT_EQ(dropdown_->value(), 0);
  EXPECT_TRUE(heard_.empty());
  EXPECT_TRUE(Presses().empty()) << "the press that closed the list reached nothing under it";
  Frames(1);
  Tap(ScreenOf(other));
  // The exact match also proves that the earlier, closing tap left no entry behind.
  EXPECT_EQ(Presses(), (std::vector<std::string>{"down:Other", "up:Other", "click:Other"}));
}

TEST_F(DropdownTest, WithoutATemplateTheListDoesNotOpen) {
  AddLanguages();
  dropdown_->listTemplate = nullptr;
  // Echo is off only around the tap expected to log; the message is still recorded for the check
  // below.
  Log::SetEcho(false);
  Tap(ScreenOf(*root_));
  Log::SetEcho(true);
  EXPECT_FALSE(dropdown_->isShown());
  EXPECT_TRUE(Log::Contains("no list template"));
}

}  // namespace
