#pragma once
// Conversions between screen pixels and the space of an interface node, and
// small rect-node writes that leave an unchanged node untouched (so a
// resting screen does not ask for a redraw).
#include <optional>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

/// A screen point (pixels, origin bottom-left, y up) in the node's own space,
/// through its root canvas (or the main camera for a node on no canvas);
/// nothing when neither exists.
[[nodiscard]] std::optional<Vec2> ScreenToLocal(const Transform& node, Vec2 screenPoint);
/// True when the screen point lies inside the node's rectangle.
[[nodiscard]] bool RectContainsScreenPoint(const Transform& node, Vec2 screenPoint);

/// Sets the anchors when they differ.
void SetAnchors(Transform& node, Vec2 anchorMin, Vec2 anchorMax);
/// Sets one component (axis 0 = x, 1 = y) of both anchors when it differs.
void SetAnchorsAlong(Transform& node, int axis, float anchorMin, float anchorMax);
/// Sets the size delta and anchored position when they differ.
void SetSizeAndPosition(Transform& node, Vec2 sizeDelta, Vec2 anchoredPosition);

/// The component of a vector along an axis (0 = x, 1 = y).
[[nodiscard]] inline float Along(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
inline void SetAlong(Vec2& v, int axis, float value) {
  (axis == 0 ? v.x : v.y) = value;
}

}  // namespace engine
