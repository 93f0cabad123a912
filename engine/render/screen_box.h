#pragma once
// A box of whole screen pixels, counted from the top left as the renderer
// counts them (x0, y0 inside; x1, y1 just past the last pixel). The render
// service bounds what it redraws with these.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

struct ScreenBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
  [[nodiscard]] int64_t area() const { return empty() ? 0 : int64_t{x1 - x0} * int64_t{y1 - y0}; }
  [[nodiscard]] bool Intersects(const ScreenBox& o) const {
    return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
  /// The smallest box holding both (an empty box adds nothing).
  [[nodiscard]] ScreenBox Union(const ScreenBox& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  /// The part inside a width x height screen.
  [[nodiscard]] ScreenBox ClampedTo(int width, int height) const {
    return {std::clamp(x0, 0, width), std::clamp(y0, 0, height), std::clamp(x1, 0, width),
            std::clamp(y1, 0, height)};
  }
  bool operator==(const ScreenBox&) const = default;

  /// The pixels a shape spanning low..high (pixels, y up) may touch on a
  /// screen `height` pixels high, widened by `margin` pixels on every side
  /// for the renderer's rounding and filtering.
  [[nodiscard]] static ScreenBox Around(Vec2 low, Vec2 high, float height, int margin) {
    auto whole = [](float v) {
      // Far-off points (a page swung off screen) stay inside int range.
      return std::isnan(v) ? 0 : static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f));
    };
    return {whole(std::floor(low.x)) - margin, whole(std::floor(height - high.y)) - margin,
            whole(std::ceil(high.x)) + margin, whole(std::ceil(height - low.y)) + margin};
  }
};

}  // namespace engine
