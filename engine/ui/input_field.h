#pragma once
// A one-line text box: selected (pressed, or Select() in code) it takes the
// focus and the reader's typing goes into its text at the caret; Backspace
// deletes before the caret, Left and Right move it, Return (or the keypad's
// Enter) submits: onSubmit, then the focus ends with onEndEdit. Escape ends
// the edit with the text it had when the focus began. The text shows through
// its text component; the placeholder shows while the text is empty.
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/value_event.h"

namespace engine {

class Graphic;
class TextGraphic;

class InputField : public Selectable {
 public:
  static void Describe(ComponentType<InputField>& type);

  /// The label that shows the text.
  Ref<TextGraphic> textComponent;
  /// Shown while the text is empty (optional).
  Ref<Graphic> placeholder;
  /// A thin graphic placed at the caret and blinking while focused (optional;
  /// its pivot goes to the caret's foot, and as a child of the label it takes
  /// the line's height).
  Ref<Graphic> caret;
  /// Most letters the text takes (0: no limit).
  int characterLimit = 0;
  /// Caret blinks per second (0: steady).
  float caretBlinkRate = 0.85f;
  /// The text changed (typing, deleting, SetText).
  ValueEvent<std::string> onValueChanged;
  /// Return was pressed while focused (before onEndEdit).
  ValueEvent<std::string> onSubmit;
  /// The focus ended (submitted, another object pressed, deactivated, Escape).
  ValueEvent<std::string> onEndEdit;

  [[nodiscard]] const std::string& text() const { return text_; }
  /// Replaces the text (cut to the limit); notifies onValueChanged when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  /// Focused for typing.
  [[nodiscard]] bool isFocused() const { return focused_; }
  /// The caret, in letters (code points) from the start of the text.
  [[nodiscard]] int caretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  /// Takes the focus (caret at the end). Keys and text of the frame in which
  /// this happens are not typed (the Enter that opened a console stays out).
  void ActivateInputField();
  /// Ends the focus; onEndEdit runs when it was focused.
  void DeactivateInputField();

  void OnSwitchOn() override;
  void OnSwitchOff() override;
  /// Takes the frame's typing and keys while focused.
  void OnFrame() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

 private:
  void ApplyText(std::string text, bool notify);
  void UpdateLabel();
  void UpdateCaret();
  void EndEdit(bool notify);

  std::string text_;
  bool focused_ = false;
  int caret_ = 0;
  uint64_t activationFrame_ = 0;
  double blinkStart_ = 0;
  std::string textAtFocus_;
};

}  // namespace engine
