// Buttons click only while interactable and switched on, and their target
// graphic shows each state as a tint over its own colour, keeping colour
// changes made by others (a fade) meanwhile.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

void ExpectColor(Color actual, Color expected, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

class ButtonTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SceneObject& canvas = MakeCanvas();
    object_ = &MakeImage(canvas, "Play", {0, 0}, {200, 100});
    image_ = object_->GetComponent<Image>();
    image_->SetColor({1, 0.5f, 0.5f, 1});
    button_ = &object_->AddComponent<Button>();
    button_->onClick.AddListener([this] { ++clicks_; });
  }
  SceneObject* object_ = nullptr;
  Image* image_ = nullptr;
  Button* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhileInteractableAndSwitchedOn) {
  Tap(ScreenOf(*object_));
  EXPECT_EQ(clicks_, 1);
  button_->Press();
  EXPECT_EQ(clicks_, 2) << "Press() acts like a click";

  button_->interactable = false;
  Tap(ScreenOf(*object_));
  button_->Press();
  EXPECT_EQ(clicks_, 2);

  button_->interactable = true;
  button_->SetEnabled(false);  // a locked button stays visible but ignores presses
  Tap(ScreenOf(*object_));
  button_->Press();
  EXPECT_EQ(clicks_, 2);
  ExpectColor(image_->color(), {1, 0.5f, 0.5f, 1}, "a switched-off button looks normal");

  button_->SetEnabled(true);
  Tap(ScreenOf(*object_));
  EXPECT_EQ(clicks_, 3);
}

TEST_F(ButtonTest, StatesTintTheTargetGraphicOverItsOwnColour) {
  Vec2 at = ScreenOf(*object_);
  Step({10, 10}, false);
  ExpectColor(image_->color(), {1, 0.5f, 0.5f, 1}, "normal");
  Step(at, false);
  EXPECT_EQ(button_->currentState(), SelectionState::Highlighted);
  ExpectColor(image_->color(), {0.96f, 0.48f, 0.48f, 1}, "highlighted");
  Step(at, true);
  EXPECT_EQ(button_->currentState(), SelectionState::Pressed);
  ExpectColor(image_->color(), {0.78f, 0.39f, 0.39f, 1}, "pressed");

  // A fade of the opacity while pressed is kept once the press ends.
  Color faded = image_->color();
  faded.a = 0.5f;
  image_->SetColor(faded);
  Step({10, 10}, true);
  Step({10, 10}, false);
  EXPECT_EQ(button_->currentState(), SelectionState::Selected)
      << "the pressed button stays selected";
  ExpectColor(image_->color(), {0.96f, 0.48f, 0.48f, 0.5f}, "selected, faded");

  button_->SetInteractable(false);
  ExpectColor(image_->color(), {0.78f, 0.39f, 0.39f, 0.25f}, "disabled");
  button_->interactable = true;  // a direct write shows at the next frame
  Tap({10, 10});                 // pressing elsewhere ends the selection
  EXPECT_EQ(button_->currentState(), SelectionState::Normal);
  ExpectColor(image_->color(), {1, 0.5f, 0.5f, 0.5f}, "normal again, still faded");
}

}  // namespace
