// Sliders clamp and round their value, notify only on a change, place their
// fill and handle along the track, and follow presses and drags on it;
// scroll bars place their handle by value and size and page toward a press.
#include <gtest/gtest.h>

#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class SliderTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SceneObject& canvas = MakeCanvas();
    // A 400 x 40 slider: its track fills it, the fill and handle live on the track.
    root_ = &MakeImage(canvas, "Volume", {0, 0}, {400, 40});
    track_ = &MakeRect(*root_, "Track", {0, 0}, {0, 0});
    track_->transform().SetRect({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    fill_ = &MakeImage(*track_, "Fill", {0, 0}, {0, 0});
    handle_ = &MakeImage(*track_, "Handle", {0, 0}, {20, 40});
    slider_ = &root_->AddComponent<Slider>();
    slider_->fillRect = fill_;
    slider_->handleRect = handle_;
    slider_->onValueChanged.AddListener([this](float v) { heard_.push_back(v); });
  }
  /// The screen point a fraction of the way along the track.
  Vec2 Along(float fraction) { return ScreenOf(*root_) + Vec2{-200 + 400 * fraction, 0}; }

  SceneObject* root_ = nullptr;
  SceneObject* track_ = nullptr;
  SceneObject* fill_ = nullptr;
  SceneObject* handle_ = nullptr;
  Slider* slider_ = nullptr;
  std::vector<float> heard_;
};

TEST_F(SliderTest, ValuesAreClampedAndRoundedToWholeNumbers) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  const Case cases[] = {
      {0, 10, false, -3, 0},  {0, 10, false, 12, 10}, {0, 10, false, 4.4f, 4.4f},
      {0, 10, true, 4.4f, 4}, {0, 10, true, 4.6f, 5}, {0, 100, true, 99.9f, 100},
      {-5, 5, false, -7, -5}, {2, 2, false, 9, 2},
  };
  for (const Case& c : cases) {
    slider_->minValue = c.min;
    slider_->maxValue = c.max;
    slider_->wholeNumbers = c.whole;
    slider_->SetValueWithoutNotify(c.min);
    slider_->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider_->value(), c.expected)
        << "[" << c.min << ", " << c.max << "] whole=" << c.whole << " set " << c.set;
  }
}

TEST_F(SliderTest, NotifiesOnlyWhenTheValueChanges) {
  slider_->maxValue = 100;
  slider_->wholeNumbers = true;
  slider_->SetValue(30);
  slider_->SetValue(30);
  slider_->SetValue(30.2f);  // rounds to what it already is
  slider_->SetValueWithoutNotify(60);
  EXPECT_FLOAT_EQ(slider_->value(), 60);
  slider_->SetValue(60);
  slider_->SetValue(150);
  slider_->SetValue(120);  // clamped to the same 100
  EXPECT_EQ(heard_, (std::vector<float>{30, 100}));

  // A direct write to the range re-clamps at the next frame, notifying.
  slider_->maxValue = 50;
  Frames(1);
  EXPECT_FLOAT_EQ(slider_->value(), 50);
  EXPECT_EQ(heard_.back(), 50);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider_->minValue = 10;
  slider_->maxValue = 20;
  slider_->SetValue(12.5f);
  auto anchors = [](SceneObject& o) { return *o.transform().rectData(); };
  EXPECT_FLOAT_EQ(anchors(*fill_).anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(anchors(*fill_).anchorMin.x, 0);
  EXPECT_FLOAT_EQ(anchors(*fill_).anchorMax.y, 1);
  EXPECT_FLOAT_EQ(anchors(*handle_).anchorMin.x, 0.25f);
  EXPECT_FLOAT_EQ(anchors(*handle_).anchorMax.x, 0.25f);

  slider_->direction = Slider::Direction::RightToLeft;
  slider_->SetValue(15);
  EXPECT_FLOAT_EQ(anchors(*fill_).anchorMin.x, 0.5f);
  EXPECT_FLOAT_EQ(anchors(*fill_).anchorMax.x, 1);
  slider_->SetValue(17.5f);
  EXPECT_FLOAT_EQ(anchors(*fill_).anchorMin.x, 0.25f);
  EXPECT_FLOAT_EQ(anchors(*handle_).anchorMin.x, 0.25f);
  EXPECT_NEAR(ScreenOf(*handle_).x, Along(0.25f).x, 0.01f) << "the handle shows where the value is";
}

TEST_F(SliderTest, PressAndDragAlongTheTrackSetTheValue) {
  slider_->maxValue = 100;
  slider_->wholeNumbers = true;
  Step(Along(0.25f), true);
  EXPECT_FLOAT_EQ(slider_->value(), 25) << "a press on the track jumps there";
  Step(Along(0.6f), true);
  EXPECT_FLOAT_EQ(slider_->value(), 60);
  Step(Along(1.3f), true);
  EXPECT_FLOAT_EQ(slider_->value(), 100) << "past the end stays at the maximum";
  Step(Along(1.3f), false);
  EXPECT_EQ(heard_, (std::vector<float>{25, 60, 100}));

  // Taken by the handle off its centre, the value does not jump.
  slider_->SetValue(50);
  Vec2 grip = ScreenOf(*handle_) + Vec2{6, 0};
  Step(grip, true);
  EXPECT_FLOAT_EQ(slider_->value(), 50);
  Step(grip + Vec2{40, 0}, true);
  EXPECT_FLOAT_EQ(slider_->value(), 60);
  Step(grip + Vec2{40, 0}, false);

  slider_->interactable = false;
  Tap(Along(0.1f));
  EXPECT_FLOAT_EQ(slider_->value(), 60) << "a slider that is not interactable stays";
}

TEST_F(SliderTest, ScrollbarHandleShowsValueAndSizeAndPagesTowardAPress) {
  auto& bar = root_->AddComponent<Scrollbar>();
  bar.handleRect = handle_;
  slider_->SetEnabled(false);
  std::vector<float> heard;
  bar.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  bar.SetSize(0.25f);
  bar.SetValue(0.5f);
  const RectData& r = *handle_->transform().rectData();
  EXPECT_FLOAT_EQ(r.anchorMin.x, 0.375f);
  EXPECT_FLOAT_EQ(r.anchorMax.x, 0.625f);
  bar.SetValue(2);
  EXPECT_FLOAT_EQ(bar.value(), 1);
  EXPECT_FLOAT_EQ(handle_->transform().rectData()->anchorMin.x, 0.75f);

  bar.SetValueWithoutNotify(0.5f);
  Tap(Along(0.05f));  // beside the handle, before it: one page back
  EXPECT_FLOAT_EQ(bar.value(), 0.25f);

  bar.numberOfSteps = 3;  // 0, 0.5, 1
  bar.SetValue(0.7f);
  EXPECT_FLOAT_EQ(bar.value(), 0.5f);
  EXPECT_EQ(heard, (std::vector<float>{0.5f, 1, 0.25f, 0.5f}));
}

}  // namespace
