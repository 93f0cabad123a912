/*
 * Reads a node's rectangle from its Transform and builds on it in steps: the local rectangle gives
 * the local corners, which LocalToWorld then places, keeping their order.
 */
#include "engine/render/rect_layout.h"

namespace engine {

Rect GetLocalRect(const Transform& transform) {
  Vec2 origin = transform.rectOrigin();
  Vec2 size = transform.rectSize();
  return {origin.x, origin.y, size.x, size.y};
}

std::array<Vec2, 4> GetLocalCorners(const Transform& transform) {
  return GetLocalRect(transform).Corners();
}

std::array<Vec2, 4> GetWorldCorners(const Transform& transform) {
  Placement world = transform.LocalToWorld();
  std::array<Vec2, 4> corners = GetLocalCorners(transform);
  for (Vec2& c : corners) c = world.Apply(c);
  return corners;
}

}  // namespace engine
