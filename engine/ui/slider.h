#pragma once
// A value between a minimum and a maximum, picked by pressing or dragging
// along a track. The fill rect stretches from the track's start to the
// value and the handle rect sits at the value (both by their anchors, in
// their parents' rects); a filled image as the fill shows the value by its
// fill amount instead.
#include "engine/content/type_description.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/track_direction.h"
#include "engine/ui/value_event.h"

namespace engine {

class Slider : public Selectable, public BeginDragHandler, public DragHandler {
 public:
  static void Describe(ComponentType<Slider>& type);

  using Direction = TrackDirection;

  /// The rect node that shows the filled part (optional).
  Ref<SceneObject> fillRect;
  /// The rect node dragged along the track (optional); its parent is the track.
  Ref<SceneObject> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  /// Rounds the value to whole numbers.
  bool wholeNumbers = false;
  /// Runs when the value changes (not when it is set to what it already is).
  ValueEvent<float> onValueChanged;

  [[nodiscard]] float value() const { return value_; }
  /// Clamps (and rounds, with wholeNumbers) the value, shows it and notifies
  /// when it changed.
  void SetValue(float value);
  /// The same without notifying.
  void SetValueWithoutNotify(float value);
  /// The value as a fraction 0..1 of the range (0 when the range is empty).
  [[nodiscard]] float normalizedValue() const;
  void SetNormalizedValue(float fraction);
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool value);

  void OnSwitchOn() override;
  /// Picks up direct writes to the range fields (re-clamps, notifying).
  void OnFrame() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  [[nodiscard]] float ClampValue(float value) const;
  void UpdateVisuals();
  void UpdateDrag(Vec2 screenPoint);
  [[nodiscard]] bool MayDrag() const;
  [[nodiscard]] SceneObject* Track() const;

  float value_ = 0;
  // The range the value was last clamped to; a direct write re-clamps.
  float seenMin_ = 0, seenMax_ = 1;
  bool seenWhole_ = false;
  Vec2 offset_;  // where in the handle the pointer took it
};

}  // namespace engine
