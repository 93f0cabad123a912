#pragma once
// A scroll position 0..1 shown by a handle whose length is the visible part
// (size 0..1). Dragging moves the handle; a press on the track beside the
// handle moves one page (one handle length) toward the press.
#include "engine/content/type_description.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/track_direction.h"
#include "engine/ui/value_event.h"

namespace engine {

class Scrollbar : public Selectable, public BeginDragHandler, public DragHandler {
 public:
  static void Describe(ComponentType<Scrollbar>& type);

  using Direction = TrackDirection;

  /// The rect node moved along the track; its parent is the track.
  Ref<SceneObject> handleRect;
  Direction direction = Direction::LeftToRight;
  /// Positions the value snaps to (0 or 1: no snapping).
  int numberOfSteps = 0;
  /// Runs when the value changes.
  ValueEvent<float> onValueChanged;

  [[nodiscard]] float value() const { return value_; }
  /// Clamps to 0..1 (and snaps to the steps), shows it, notifies when it changed.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  /// The handle's share of the track, 0..1.
  [[nodiscard]] float size() const { return size_; }
  void SetSize(float size);

  void OnSwitchOn() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void UpdateDrag(Vec2 screenPoint);
  [[nodiscard]] bool MayDrag() const { return isActiveAndEnabled() && IsInteractable(); }

  float value_ = 0;
  float size_ = 0.2f;
  Vec2 offset_;  // where in the handle the pointer took it
};

}  // namespace engine
