#pragma once
// Convex polygon clipping for masks and filled pictures. Every drawn quad is
// a convex polygon; clipping it by a convex region keeps it convex, so nested
// masks reduce to repeated clipping.
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A corner of a drawn polygon: position and texture coordinate (uv with its
/// origin at the texture's bottom-left, v growing upward).
struct Vertex {
  Vec2 position;
  Vec2 uv;
};

/// The part of a convex polygon inside a convex clip polygon (either winding);
/// texture coordinates are interpolated along cut edges. Empty when disjoint.
[[nodiscard]] std::vector<Vertex> ClipPolygon(std::span<const Vertex> subject,
                                              std::span<const Vec2> clip);
/// The same for plain points (intersecting two mask regions).
[[nodiscard]] std::vector<Vec2> ClipPolygon(std::span<const Vec2> subject,
                                            std::span<const Vec2> clip);
/// True when the point lies inside or on the border of a convex polygon.
[[nodiscard]] bool PointInConvexPolygon(Vec2 point, std::span<const Vec2> polygon);
/// Signed area (positive when counter-clockwise).
[[nodiscard]] float PolygonArea(std::span<const Vec2> polygon);

}  // namespace engine
