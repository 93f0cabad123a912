// Layout groups place the children that take part in layout (active rect
// nodes not marked to be ignored) and rebuild by themselves when the node's
// size, padding or set of children changes, and only then.
#include <gtest/gtest.h>

#include "engine/render/rect_layout.h"
#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

/// A row of equal cells across the node, inside the padding.
class Row : public LayoutGroup {
 public:
  float cellWidth = 100;
  float spacing = 10;
  int rebuilds = 0;
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    ++rebuilds;
  }
  void SetLayoutHorizontal() override {
    float x = static_cast<float>(padding.left);
    for (Transform* child : rectChildren()) {
      SetChildAlongAxis(*child, 0, x, cellWidth);
      x += cellWidth + spacing;
    }
  }
  void SetLayoutVertical() override {
    float height = transform().rectSize().y - static_cast<float>(padding.top + padding.bottom);
    for (Transform* child : rectChildren())
      SetChildAlongAxis(*child, 1, static_cast<float>(padding.top), height);
  }
};

class LayoutGroupTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SceneObject& canvas = MakeCanvas();
    panel_ = &MakeRect(canvas, "Panel", {0, 0}, {500, 200});
    for (const char* name : {"A", "B", "C"}) MakeRect(*panel_, name, {0, 0}, {30, 30});
    row_ = &panel_->AddComponent<Row>();
    row_->padding = {20, 0, 15, 5};
  }
  /// A child's rectangle in the panel's space (x from the left edge, y from the top edge).
  Rect InPanel(const std::string& name) {
    SceneObject* child = panel_->FindChild(name);
    std::array<Vec2, 4> corners = GetWorldCorners(child->transform());
    Rect panel = GetLocalRect(panel_->transform());
    Vec2 topLeft = panel_->transform().InverseTransformPoint(corners[1]);
    Vec2 bottomRight = panel_->transform().InverseTransformPoint(corners[3]);
    return {topLeft.x - panel.x, panel.y + panel.height - topLeft.y, bottomRight.x - topLeft.x,
            topLeft.y - bottomRight.y};
  }
  SceneObject* panel_ = nullptr;
  Row* row_ = nullptr;
};

TEST_F(LayoutGroupTest, ChildrenArePlacedAlongBothAxesInsideThePadding) {
  Frames(1);
  const std::pair<const char*, Rect> expected[] = {
      {"A", {20, 15, 100, 180}}, {"B", {130, 15, 100, 180}}, {"C", {240, 15, 100, 180}}};
  for (const auto& [name, r] : expected) {
    Rect got = InPanel(name);
    EXPECT_NEAR(got.x, r.x, 1e-3f) << name;
    EXPECT_NEAR(got.y, r.y, 1e-3f) << name;
    EXPECT_NEAR(got.width, r.width, 1e-3f) << name;
    EXPECT_NEAR(got.height, r.height, 1e-3f) << name;
  }
}

TEST_F(LayoutGroupTest, SwitchedOffAndIgnoredChildrenTakeNoPlace) {
  panel_->FindChild("A")->SetActive(false);
  panel_->FindChild("B")->AddComponent<LayoutElement>().ignoreLayout = true;
  SceneObject& plain = rt().CreateObject("Plain", panel_);  // not a rect node
  (void)plain;
  Frames(1);
  ASSERT_EQ(row_->rectChildren().size(), 1u);
  EXPECT_EQ(&row_->rectChildren()[0]->object(), panel_->FindChild("C"));
  EXPECT_NEAR(InPanel("C").x, 20, 1e-3f) << "C moves up into the first place";
}

TEST_F(LayoutGroupTest, RebuildsWhenItsSizeOrChildrenChangeAndOnlyThen) {
  Frames(1);
  int rebuilds = row_->rebuilds;
  EXPECT_GE(rebuilds, 1);
  Frames(3);
  (void)render().needsRedraw();  // drawing plans run the layout hook too
  EXPECT_EQ(row_->rebuilds, rebuilds) << "nothing changed";

  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"child added",
       [&] {
         MakeRect(*panel_, "D", {0, 0}, {30, 30});
       }},
      {"child switched off", [&] { panel_->FindChild("B")->SetActive(false); }},
      {"panel resized",
       [&] {
         panel_->transform().SetSizeDelta({500, 300});
       }},
      {"padding changed", [&] { row_->padding.top = 0; }},
      {"child destroyed", [&] { rt().DestroyNow(*panel_->FindChild("A")); }},
      {"asked for", [&] { row_->SetDirty(); }},
  };
  for (const Change& c : changes) {
    c.apply();
    Frames(2);
    EXPECT_EQ(row_->rebuilds, rebuilds + 1) << c.name;
    rebuilds = row_->rebuilds;
  }
  EXPECT_NEAR(InPanel("C").height, 295, 1e-3f) << "the last layout used the new size and padding";
  EXPECT_NEAR(InPanel("D").x, 130, 1e-3f);
}

TEST_F(LayoutGroupTest, ALayoutMadeAfterTheLastFrameIsAppliedBeforeDrawing) {
  Frames(1);
  MakeRect(*panel_, "D", {0, 0}, {30, 30});
  (void)render().needsRedraw();  // plans the next picture, as a screenshot would
  EXPECT_NEAR(InPanel("D").x, 350, 1e-3f);
}

}  // namespace
