/*
 * Keeps a value within a range, shows it through a fill and a handle, and lets the pointer choose
 * it. Changes go through Set, which clamps, stores, updates the visuals and only then notifies.
 * UpdateDrag turns a press or drag into a fraction of the track, and SetNormalizedValue scales
 * that to the range. The offset taken in OnPointerDown stays in force for the drags that follow.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/render/image.h"
#include "engine/render/rect_layout.h"
#include "engine/ui/ui_space.h"

namespace engine {

float Slider::ClampValue(float value) const {
  // The range may be given backwards, and std::clamp needs its low bound first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  float v = std::clamp(value, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::Set(float value, bool notify) {
  float next = ClampValue(value);
  // Noting the range used here keeps OnFrame from clamping again until a range field is written
  // directly.
  seenMin_ = minValue;
  seenMax_ = maxValue;
  seenWhole_ = wholeNumbers;
  bool changed = next != value_;
  value_ = next;
  UpdateVisuals();
  // Runs last, so a listener that reads the value gets the new one, and a listener that sets the
  // same value again does not start a loop.
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) {
  Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0;
  // This holds for a backwards range too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(Lerp(minValue, maxValue, Clamp01(fraction)));
}

void Slider::SetMinValue(float value) {
  minValue = value;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  maxValue = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers = value;
  Set(value_, true);
}

void Slider::OnSwitchOn() {
  Selectable::OnSwitchOn();
  // Content sets the value before or after the range: clamp it quietly.
  Set(value_, false);
}

void Slider::OnFrame() {
  Selectable::OnFrame();
  if (minValue != seenMin_ || maxValue != seenMax_ || wholeNumbers != seenWhole_) Set(value_, true);
}

void Slider::UpdateVisuals() {
  int axis = TrackAxis(direction);
  bool reversed = TrackReversed(direction);
  float t = normalizedValue();
  if (SceneObject* fill = fillRect.Get()) {
    Image* image = fill->GetComponent<Image>();
    if (image && image->type() == Image::Type::Filled) {
      image->SetFillAmount(t);
    } else {
      // At a fraction of 0.25 the fill spans 0..0.25 of its parent, or 0.75..1 when reversed;
      // across the track it spans the whole parent.
      Vec2 lo{0, 0}, hi{1, 1};
      if (reversed)
        SetAlong(lo, axis, 1 - t);
      else
        SetAlong(hi, axis, t);
      SetAnchors(fill->transform(), lo, hi);
    }
  }
  if (SceneObject* handle = handleRect.Get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    // Both anchors get the same number along the track, so the handle is pinned to a point there
    // and not stretched.
    float at = reversed ? 1 - t : t;
    SetAlong(lo, axis, at);
    SetAlong(hi, axis, at);
    SetAnchors(handle->transform(), lo, hi);
  }
}

SceneObject* Slider::Track() const {
  // The handle moves in its parent's rect, the fill grows in its own parent's.
  if (SceneObject* handle = handleRect.Get(); handle && handle->parent()) return handle->parent();
  if (SceneObject* fill = fillRect.Get(); fill && fill->parent()) return fill->parent();
  return nullptr;
}

bool Slider::MayDrag() const {
  return isActiveAndEnabled() && IsInteractable();
}

void Slider::OnPointerDown(PointerEventData& data) {
  if (!MayDrag()) return;
  Selectable::OnPointerDown(data);
  // Cleared on each press, or a press on the track would use the hold from an earlier drag.
  offset_ = {};
  SceneObject* handle = handleRect.Get();
  if (handle && RectContainsScreenPoint(handle->transform(), data.position)) {
    // Taken by the handle: it keeps its place under the finger.
    if (std::optional<Vec2> local = ScreenToLocal(handle->transform(), data.position))
      offset_ = *local - GetLocalRect(handle->transform()).center();
    return;
  }
  // Pressed on the track: the value jumps there.
  UpdateDrag(data.position);
}

// The offset from the press still holds, so there is nothing to set up, but the interface requires
// an override.
void Slider::OnBeginDrag(PointerEventData& /*data*/) {}

void Slider::OnDrag(PointerEventData& data) {
  if (!MayDrag()) return;
  UpdateDrag(data.position);
}

void Slider::UpdateDrag(Vec2 screenPoint) {
  SceneObject* track = Track();
  if (!track) return;
  std::optional<Vec2> local = ScreenToLocal(track->transform(), screenPoint);
  if (!local) return;
  int axis = TrackAxis(direction);
  Rect r = GetLocalRect(track->transform());
  float length = Along(r.size(), axis);
  if (length <= 0) return;
  // On a track 200 long, a point 150 from its low edge gives 0.75, or 0.25 once reversed; in a
  // range of 0..8 that is 6 or 2.
  float t = Clamp01((Along(*local - offset_, axis) - Along(r.min(), axis)) / length);
  SetNormalizedValue(TrackReversed(direction) ? 1 - t : t);
}

void Slider::Describe(ComponentType<Slider>& type) {
  type.Name("Slider")
      .Inherits<Selectable>()
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Operation("SetValue", &Slider::SetValue)
      .Operation("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

}  // namespace engine
