/*
 * Edits a line of UTF-8 text while focused and mirrors it to a label, a placeholder and a caret
 * graphic. Text set in code goes through ApplyText(), while typing is gathered in OnFrame(); both
 * end in UpdateLabel(), which also refreshes the caret. The ways of losing focus meet in
 * EndEdit(), so onEndEdit runs at most once per focus. The caret counts code points, and is turned
 * into a byte offset wherever the string is cut or changed.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/graphic.h"
#include "engine/render/text_graphic.h"
#include "engine/render/text_utf8.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

int Letters(const std::string& text) {
  return static_cast<int>(utf8::Length(text));
}

// Cuts at a letter's byte offset, so no multi-byte letter is split: "héllo" with limit 2 becomes
// "hé", 3 bytes. A limit of 0 or less cuts nothing.
std::string CutTo(std::string text, int limit) {
  if (limit > 0 && Letters(text) > limit)
    text.resize(utf8::OffsetOf(text, static_cast<std::size_t>(limit)));
  return text;
}

}  // namespace

void InputField::SetText(std::string text) {
  ApplyText(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text) {
  ApplyText(std::move(text), false);
}

// The text is repaired before it is cut, so the limit counts the final letters. The caret is
// clamped before the label update, which asks for its position: caret 5 with new text "ab" becomes
// 2. Listeners run last and see the finished state.
void InputField::ApplyText(std::string text, bool notify) {
  text = CutTo(utf8::Sanitize(text), characterLimit);
  bool changed = text != text_;
  text_ = std::move(text);
  caret_ = std::clamp(caret_, 0, Letters(text_));
  UpdateLabel();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetCaretPosition(int position) {
  caret_ = std::clamp(position, 0, Letters(text_));
  // Restarting the blink shows the caret at once after a move.
  blinkStart_ = Runtime::Exists() ? Runtime::Current().time().realTime() : 0;
  UpdateCaret();
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  // Activating a focused field again keeps the caret and the text Escape returns to; only the
  // frame guard and the blink start anew.
  if (!focused_) {
    focused_ = true;
    textAtFocus_ = text_;
    caret_ = Letters(text_);
  }
  activationFrame_ = Runtime::Current().time().frameCount();
  blinkStart_ = Runtime::Current().time().realTime();
  UpdateCaret();
}

void InputField::DeactivateInputField() {
  EndEdit(true);
}

void InputField::EndEdit(bool notify) {
  if (!focused_) return;
  // Cleared before the listeners run, so one that deactivates the field again does not set off a
  // second onEndEdit.
  focused_ = false;
  UpdateCaret();
  if (notify) onEndEdit.Invoke(text_);
}

void InputField::OnSwitchOn() {
  Selectable::OnSwitchOn();
  // Brings the label and placeholder in line with text_, which content can fill without passing
  // through ApplyText().
  UpdateLabel();
}

void InputField::OnSwitchOff() {
  // Switching the field off ends the edit; a field being torn down with its
  // scene tells no one.
  EndEdit(!object().destroying());
  Selectable::OnSwitchOff();
}

void InputField::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  // Pressing the selected field again after a submit takes the focus back.
  if (IsInteractable()) ActivateInputField();
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  DeactivateInputField();
  Selectable::OnDeselect();
}

void InputField::OnFrame() {
  Selectable::OnFrame();
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  if (Runtime::Current().time().frameCount() == activationFrame_) {
    UpdateCaret();
    return;
  }
  // Edits go into copies, so a frame with several letters gives one onValueChanged with the
  // result.
  std::string edited = text_;
  int at = caret_;
  // Typing: printable letters at the caret, up to the limit.
  const std::string& typed = Input::typedText();
  for (std::size_t pos = 0; pos < typed.size();) {
    char32_t cp = utf8::Next(typed, pos);
    // Skips control characters, among them line breaks, and letters cut short in the input.
    if (cp < 0x20 || cp == 0x7F || cp == utf8::kCutShort) continue;
    if (characterLimit > 0 && Letters(edited) >= characterLimit) break;
    std::string letter;
    utf8::Append(letter, cp);
    // With "ab" and the caret at 1, typing "é" gives "aéb" and moves the caret to 2.
    edited.insert(utf8::OffsetOf(edited, static_cast<std::size_t>(at)), letter);
    ++at;
  }
  // Runs after the typing, so it can delete a letter typed in this same frame.
  if (Input::GetKeyDown(Key::Backspace) && at > 0) {
    std::size_t from = utf8::OffsetOf(edited, static_cast<std::size_t>(at - 1));
    std::size_t to = utf8::OffsetOf(edited, static_cast<std::size_t>(at));
    edited.erase(from, to - from);
    --at;
  }
  if (Input::GetKeyDown(Key::Left)) at = std::max(0, at - 1);
  if (Input::GetKeyDown(Key::Right)) at = std::min(Letters(edited), at + 1);
  if (at != caret_) blinkStart_ = Runtime::Current().time().realTime();
  caret_ = at;
  if (edited != text_) {
    text_ = std::move(edited);
    UpdateLabel();
    onValueChanged.Invoke(text_);
    if (!focused_) return;  // a listener ended the edit
  }
  if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter)) {
    // Both Enter keys in one frame submit once.
    onSubmit.Invoke(text_);
    DeactivateInputField();
    return;
  }
  if (Input::GetKeyDown(Key::Escape)) {
    if (text_ != textAtFocus_) {
      text_ = textAtFocus_;
      // The restored text may be shorter: going from "abcd" with the caret at 4 back to "abc" puts
      // it at 3.
      caret_ = std::min(caret_, Letters(text_));
      UpdateLabel();
      onValueChanged.Invoke(text_);
    }
    DeactivateInputField();
    return;
  }
  // Needed even in a frame without input, since this is what advances the blink.
  UpdateCaret();
}

void InputField::UpdateLabel() {
  if (TextGraphic* label = textComponent.Get(); label && label->text() != text_)
    label->SetText(text_);
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
  // Comes after the label has its new text, because the caret's place is read from the label.
  UpdateCaret();
}

void InputField::UpdateCaret() {
  Graphic* bar = caret.Get();
  if (!bar) return;
  bool visible = focused_;
  if (visible && caretBlinkRate > 0 && Runtime::Exists()) {
    // Visible for the first half of each period: at rate 2 the period is 0.5 s, with 0.25 s on and
    // 0.25 s off.
    double period = 1.0 / caretBlinkRate;
    double phase = std::fmod(Runtime::Current().time().realTime() - blinkStart_, period);
    visible = phase < period * 0.5;
  }
  if (bar->enabled() != visible) bar->SetEnabled(visible);
  TextGraphic* label = textComponent.Get();
  if (!visible || !label) return;
  TextGraphic::Caret at = label->CaretAt(caret_);
  Transform& node = bar->transform();
  // Goes through world space because the bar need not be a child of the label; its own z is kept.
  Vec2 world = label->transform().TransformPoint(at.bottom);
  Vec3 now = node.position();
  if (!(now.xy() == world)) node.SetPosition({world.x, world.y, now.z});
  // A caret inside the label takes the line's height.
  if (node.parent() == &label->transform() && node.isRect() && node.sizeDelta().y != at.height)
    node.SetSizeDelta({node.sizeDelta().x, at.height});
}

void InputField::Describe(ComponentType<InputField>& type) {
  type.Name("InputField")
      .Inherits<Selectable>()
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("caret", &InputField::caret)
      .Field("text", &InputField::text_)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("caretBlinkRate", &InputField::caretBlinkRate)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onSubmit", &InputField::onSubmit)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Operation("SetText", &InputField::SetText)
      .Operation("ActivateInputField", &InputField::ActivateInputField)
      .Operation("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace engine
