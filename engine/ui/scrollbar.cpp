/*
 * Keeps a scroll position and a handle size, both 0..1, and turns presses and drags on a track
 * into new positions. Position changes end in Set, which clamps, snaps, moves the handle by its
 * anchors and then tells listeners. OnPointerDown records where in the handle the pointer took
 * hold and UpdateDrag subtracts that offset, so a press must come before its drags.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/render/rect_layout.h"
#include "engine/ui/ui_space.h"

namespace engine {

void Scrollbar::Set(float value, bool notify) {
  float next = Clamp01(value);
  if (numberOfSteps > 1) {
    // The steps include both ends, so 5 steps leave 4 gaps: 0.3 becomes 1.2, rounds to 1 and gives
    // 0.25. A single step would make the divisor 0.
    float steps = static_cast<float>(numberOfSteps - 1);
    next = std::round(next * steps) / steps;
  }
  bool changed = next != value_;
  value_ = next;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float value) {
  Set(value, true);
}
void Scrollbar::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Scrollbar::SetSize(float size) {
  size_ = Clamp01(size);
  UpdateVisuals();
}

void Scrollbar::OnSwitchOn() {
  Selectable::OnSwitchOn();
  size_ = Clamp01(size_);
  Set(value_, false);
}

void Scrollbar::UpdateVisuals() {
  SceneObject* handle = handleRect.Get();
  if (!handle) return;
  int axis = TrackAxis(direction);
  // The handle travels only over the part it does not cover. At value 0.25 and size 0.2 it has
  // moved 0.2 and spans 0.2..0.4, or 0.6..0.8 when reversed.
  float movement = value_ * (1 - size_);
  float start = TrackReversed(direction) ? 1 - movement - size_ : movement;
  Vec2 lo{0, 0}, hi{1, 1};
  SetAlong(lo, axis, start);
  SetAlong(hi, axis, start + size_);
  SetAnchors(handle->transform(), lo, hi);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
  if (!MayDrag()) return;
  Selectable::OnPointerDown(data);
  offset_ = {};
  SceneObject* handle = handleRect.Get();
  if (!handle) return;
  std::optional<Vec2> local = ScreenToLocal(handle->transform(), data.position);
  if (!local) return;
  Rect r = GetLocalRect(handle->transform());
  if (r.Contains(*local)) {
    offset_ = *local - r.center();
    return;
  }
  // Beside the handle: one page toward the press.
  int axis = TrackAxis(direction);
  bool before = Along(*local, axis) < Along(r.min(), axis);
  // Before the handle means toward 0 on a normal track and toward 1 on a reversed one, so a press
  // left of a right-to-left handle adds one size to the value.
  bool towardEnd = before == TrackReversed(direction);
  SetValue(value_ + (towardEnd ? size_ : -size_));
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
  SceneObject* handle = handleRect.Get();
  if (!handle || !MayDrag()) return;
  // A drag that started beside the handle takes the handle by its centre.
  if (!RectContainsScreenPoint(handle->transform(), data.pressPosition)) offset_ = {};
}

void Scrollbar::OnDrag(PointerEventData& data) {
  if (!MayDrag()) return;
  UpdateDrag(data.position);
}

void Scrollbar::UpdateDrag(Vec2 screenPoint) {
  SceneObject* handle = handleRect.Get();
  if (!handle || !handle->parent()) return;
  Transform& track = handle->parent()->transform();
  std::optional<Vec2> local = ScreenToLocal(track, screenPoint);
  if (!local) return;
  int axis = TrackAxis(direction);
  Rect r = GetLocalRect(track);
  float length = Along(r.size(), axis);
  float remaining = length * (1 - size_);
  // A size of 1 or a track without length leaves no travel to divide by.
  if (remaining <= 0) return;
  // Where the handle's start edge would be with its centre under the pointer.
  float centre = Along(*local - offset_, axis) - Along(r.min(), axis);
  // On a track 200 long with size 0.2, a centre at 100 puts the start at 80, which is 0.5 of the
  // 160 of travel. Beyond the ends the fraction leaves 0..1 and Set clamps it.
  float start = centre - length * size_ * 0.5f;
  float t = start / remaining;
  SetValue(TrackReversed(direction) ? 1 - t : t);
}

void Scrollbar::Describe(ComponentType<Scrollbar>& type) {
  type.Name("Scrollbar")
      .Inherits<Selectable>()
      .Field("handleRect", &Scrollbar::handleRect)
      .Field("direction", &Scrollbar::direction)
      .Field("value", &Scrollbar::value_)
      .Field("size", &Scrollbar::size_)
      .Field("numberOfSteps", &Scrollbar::numberOfSteps)
      .Field("onValueChanged", &Scrollbar::onValueChanged)
      .Operation("SetValue", &Scrollbar::SetValue)
      .Operation("SetSize", &Scrollbar::SetSize);
}

}  // namespace engine
