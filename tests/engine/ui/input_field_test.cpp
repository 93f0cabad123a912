// Input fields: typing goes in at the caret only while focused, Backspace
// deletes a whole letter, Return submits (onSubmit, then onEndEdit) and ends
// the focus, the Enter that activated the field is not taken as a submit,
// and the text shows through the text component and the placeholder.
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace engine;

namespace {

class InputFieldTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SceneObject& canvas = MakeCanvas();
    box_ = &MakeImage(canvas, "Console", {0, 0}, {600, 60});
    label_ = &MakeRect(*box_, "Text", {0, 0}, {580, 50}).AddComponent<TextLabel>();
    hint_ = &MakeRect(*box_, "Placeholder", {0, 0}, {580, 50}).AddComponent<TextLabel>();
    field_ = &box_->AddComponent<InputField>();
    field_->textComponent = label_;
    field_->placeholder = hint_;
    for (auto* e : {&field_->onSubmit, &field_->onEndEdit}) {
      const char* kind = e == &field_->onSubmit ? "submit:" : "end:";
      (void)e->AddListener([this, kind](std::string t) { heard_.push_back(kind + t); });
    }
    (void)field_->onValueChanged.AddListener([this](std::string t) { changes_.push_back(t); });
    Frames(1);
  }
  SceneObject* box_ = nullptr;
  TextLabel* label_ = nullptr;
  TextLabel* hint_ = nullptr;
  InputField* field_ = nullptr;
  std::vector<std::string> heard_;
  std::vector<std::string> changes_;
};

TEST_F(InputFieldTest, TypingGoesInOnlyWhileFocusedAndReturnSubmits) {
  EXPECT_TRUE(hint_->enabled());
  Type("ignored");
  EXPECT_EQ(field_->text(), "");

  field_->Select();
  field_->ActivateInputField();
  EXPECT_TRUE(field_->isFocused());
  Type("gold");
  Type(" 1");
  Type("2");
  EXPECT_EQ(field_->text(), "gold 12");
  EXPECT_EQ(label_->text(), "gold 12");
  EXPECT_FALSE(hint_->enabled()) << "the placeholder hides while there is text";
  Keys({Key::Backspace});
  Keys({Key::Left});
  Keys({Key::Left});
  Type("X");
  EXPECT_EQ(field_->text(), "goldX 1");
  EXPECT_EQ(field_->caretPosition(), 5);

  Keys({Key::Return, Key::KeypadEnter});  // both Enter keys in one frame submit once
  EXPECT_EQ(heard_, (std::vector<std::string>{"submit:goldX 1", "end:goldX 1"}));
  EXPECT_FALSE(field_->isFocused());
  Type("after");
  EXPECT_EQ(field_->text(), "goldX 1");
  EXPECT_EQ(changes_.back(), "goldX 1");
  EXPECT_EQ(changes_.size(), 5u) << "one change per frame that edited";
}

TEST_F(InputFieldTest, TheFrameThatActivatesTheFieldTypesNothing) {
  // A console: Enter shows and focuses the field, the next Enter submits.
  class Console : public Component {
   public:
    InputField* field = nullptr;
    void OnFrame() override {
      if (Input::GetKeyDown(Key::Return) && !field->isFocused()) {
        field->Select();
        field->ActivateInputField();
      }
    }
  };
  SceneObject& holder = rt().CreateObject("Holder");
  holder.AddComponent<Console>().field = field_;
  Frames(1);
  Keys({Key::Return}, "x");
  EXPECT_TRUE(field_->isFocused());
  EXPECT_EQ(field_->text(), "");
  EXPECT_TRUE(heard_.empty());
  Type("ok");
  Keys({Key::Return});
  EXPECT_EQ(heard_, (std::vector<std::string>{"submit:ok", "end:ok"}));
}

TEST_F(InputFieldTest, EditingKeepsWholeLettersAndTheLimit) {
  field_->characterLimit = 4;
  field_->Select();
  Type("pão");
  Keys({Key::Backspace});
  EXPECT_EQ(field_->text(), "pã");
  Type("\tozes");  // control characters are not typed; the limit cuts the rest
  EXPECT_EQ(field_->text(), "pãoz");
  field_->SetText("abcdef");
  EXPECT_EQ(field_->text(), "abcd");
  Keys({Key::Escape});  // back to the text the edit began with
  EXPECT_EQ(field_->text(), "");
  EXPECT_EQ(heard_, (std::vector<std::string>{"end:"}));
}

TEST_F(InputFieldTest, PressingTheFieldFocusesItAndPressingElsewhereEndsTheEdit) {
  Tap(ScreenOf(*box_));
  EXPECT_TRUE(field_->isFocused());
  Type("abc");
  Tap({20, 20});
  EXPECT_FALSE(field_->isFocused());
  EXPECT_EQ(heard_, (std::vector<std::string>{"end:abc"})) << "no submit without Return";
  field_->interactable = false;
  Tap(ScreenOf(*box_));
  EXPECT_FALSE(field_->isFocused());
}

}  // namespace
