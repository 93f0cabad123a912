#pragma once
// Rectangles of interface (rect) nodes. The layout math itself lives in the
// Transform (anchors, pivot, size, anchored position against the parent's
// rectangle); these helpers read it in the shapes the drawers need.
#include <array>
#include <nlohmann/json.hpp>

#include "engine/content/field_codecs.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

/// An axis-aligned rectangle; for a node it is local to the node with the
/// pivot at (0, 0).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  [[nodiscard]] Vec2 min() const { return {x, y}; }
  [[nodiscard]] Vec2 max() const { return {x + width, y + height}; }
  [[nodiscard]] Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  [[nodiscard]] Vec2 size() const { return {width, height}; }
  [[nodiscard]] bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
  /// The corners in the engine's order: bottom-left, top-left, top-right, bottom-right.
  [[nodiscard]] std::array<Vec2, 4> Corners() const {
    return {Vec2{x, y}, Vec2{x, y + height}, Vec2{x + width, y + height}, Vec2{x + width, y}};
  }
  bool operator==(const Rect&) const = default;
};

/// The node's rectangle in its own space (zero-sized at the pivot for plain objects).
[[nodiscard]] Rect GetLocalRect(const Transform& transform);
/// The rectangle's corners in its own space (bottom-left, top-left, top-right, bottom-right).
[[nodiscard]] std::array<Vec2, 4> GetLocalCorners(const Transform& transform);
/// The rectangle's corners placed in the world (rotation and scale applied).
[[nodiscard]] std::array<Vec2, 4> GetWorldCorners(const Transform& transform);

/// Rects in content: [x, y, width, height] or {"x", "y", "width", "height"}.
template <>
struct FieldCodec<Rect> : PlainCopy<Rect> {
  static void Load(const nlohmann::json& j, Rect& out, LoadContext& c) {
    if (j.is_object()) {
      for (const char* key : {"x", "y", "width", "height"})
        if (j.contains(key) && !j[key].is_number()) return c.Error("expected numbers in the rect");
      out.x = j.value("x", out.x);
      out.y = j.value("y", out.y);
      out.width = j.value("width", out.width);
      out.height = j.value("height", out.height);
      return;
    }
    float v[4] = {out.x, out.y, out.width, out.height};
    if (!ReadNumbers(j, v, 4, 4)) return c.Error("expected [x, y, width, height]");
    out = {v[0], v[1], v[2], v[3]};
  }
};

}  // namespace engine
