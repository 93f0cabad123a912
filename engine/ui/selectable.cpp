/*
 * Works out one state for a widget from its flags (interactable, pointer inside, pointer down,
 * selected) and shows it as a tint on a graphic. The pointer and selection handlers change a flag
 * and then call EvaluateState, which derives the state afresh and acts when the state or the
 * target graphic differs. ApplyTint multiplies the tint onto a remembered base colour, not onto
 * the colour now showing. The state colours are read from JSON by the codec.
 */
#include "engine/ui/selectable.h"

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/render/graphic.h"
#include "engine/ui/event_system.h"

namespace engine {

void FieldCodec<ColorBlock>::Load(const nlohmann::json& j, ColorBlock& out, LoadContext& c) {
  if (!j.is_object()) return c.Error("expected an object of state colours");
  struct Key {
    const char* name;
    Color ColorBlock::*member;
  };
  static const Key kKeys[] = {{"normalColor", &ColorBlock::normalColor},
                              {"highlightedColor", &ColorBlock::highlightedColor},
                              {"pressedColor", &ColorBlock::pressedColor},
                              {"selectedColor", &ColorBlock::selectedColor},
                              {"disabledColor", &ColorBlock::disabledColor}};
  // Going through the keys found, not the keys expected, is what lets a misspelt one be noticed
  // and reported.
  for (const auto& [key, value] : j.items()) {
    LoadContext::Scope at(c, key);
    bool known = false;
    for (const Key& k : kKeys) {
      if (key != k.name) continue;
      known = true;
      FieldCodec<Color>::Load(value, out.*(k.member), c);
    }
    if (key == "colorMultiplier") {
      known = true;
      FieldCodec<float>::Load(value, out.colorMultiplier, c);
    }
    if (!known) c.Error("unknown state colour '" + key + "'");
  }
}

void Selectable::SetInteractable(bool value) {
  interactable = value;
  EvaluateState();
}

void Selectable::Select() {
  // With an event system, selected_ waits for its call to OnSelect; without one the call is made
  // here, so the widget still shows as selected.
  if (EventSystem* events = EventSystem::Current())
    events->SetSelected(&object());
  else
    OnSelect();
}

void Selectable::OnCreate() {
  if (!targetGraphic) targetGraphic = object().GetComponent<Graphic>();
}

void Selectable::OnSwitchOn() {
  // Components added after this one in code are there by now.
  if (!targetGraphic) targetGraphic = object().GetComponent<Graphic>();
  // The computed state may equal state_ already; clearing this makes EvaluateState show it anyway.
  shownOnce_ = false;
  EvaluateState();
}

void Selectable::OnSwitchOff() {
  // A switched-off widget forgets the pointer and looks normal again (it
  // stays visible, it only ignores input).
  pointerInside_ = false;
  pointerDown_ = false;
  state_ = SelectionState::Normal;
  // Called directly because EvaluateState does nothing on a component that is not active and
  // enabled, and would choose Disabled for one that is not interactable. selected_ is left as it
  // is.
  DoStateTransition(SelectionState::Normal);
}

void Selectable::OnFrame() {
  EvaluateState();
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
  if (IsInteractable()) Select();
  // Recorded even when not interactable, so a widget made interactable while held under the
  // pointer shows Pressed.
  pointerDown_ = true;
  EvaluateState();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
  pointerDown_ = false;
  EvaluateState();
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
  pointerInside_ = true;
  EvaluateState();
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
  pointerInside_ = false;
  EvaluateState();
}

void Selectable::OnSelect() {
  selected_ = true;
  EvaluateState();
}

void Selectable::OnDeselect() {
  selected_ = false;
  EvaluateState();
}

// The order of the tests is the priority. A pressed widget that the pointer slides off falls back
// to Selected if it is selected, and to Pressed again on return; a selected one does not show
// Highlighted.
SelectionState Selectable::ComputeState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateState() {
  if (!isActiveAndEnabled()) return;
  SelectionState next = ComputeState();
  // The last test catches a target graphic swapped while the state stayed the same.
  if (next == state_ && shownOnce_ && tinted_ == targetGraphic) return;
  state_ = next;
  shownOnce_ = true;
  DoStateTransition(next);
}

void Selectable::DoStateTransition(SelectionState state) {
  if (transition != Transition::ColorTint) return;
  Color tint = colors.normalColor;
  switch (state) {
    case SelectionState::Normal:
      tint = colors.normalColor;
      break;
    case SelectionState::Highlighted:
      tint = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      tint = colors.pressedColor;
      break;
    case SelectionState::Selected:
      tint = colors.selectedColor;
      break;
    case SelectionState::Disabled:
      tint = colors.disabledColor;
      break;
  }
  float m = colors.colorMultiplier;
  ApplyTint({tint.r * m, tint.g * m, tint.b * m, tint.a * m});
}

void Selectable::ApplyTint(Color tint) {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  Color now = graphic->color();
  if (tinted_ == targetGraphic && tinted_.alive()) {
    // A channel that differs from what was last applied was written by someone else. With base
    // alpha 1 and tint 0.5, applied is 0.5; a fade to 0.4 makes 0.4 the new base, and a following
    // tint of 1 shows 0.4.
    if (now.r != applied_.r) base_.r = now.r;
    if (now.g != applied_.g) base_.g = now.g;
    if (now.b != applied_.b) base_.b = now.b;
    if (now.a != applied_.a) base_.a = now.a;
  } else {
    base_ = now;
    tinted_ = targetGraphic;
  }
  applied_ = {base_.r * tint.r, base_.g * tint.g, base_.b * tint.b, base_.a * tint.a};
  graphic->SetColor(applied_);
}

void Selectable::Describe(ComponentType<Selectable>& type) {
  type.Name("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("colors", &Selectable::colors)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Operation("SetInteractable", &Selectable::SetInteractable)
      .Operation("Select", &Selectable::Select);
}

}  // namespace engine
