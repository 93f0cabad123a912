#pragma once
// Angles of 2D vectors.
#include <cmath>

#include "engine/core/math.h"

namespace Extensions {

class _Vector2 {
 public:
  _Vector2() = delete;

  // The direction from `from` to `to` in degrees, -180 to 180; 0 along +x,
  // 90 along +y. The vector it is called on is ignored.
  [[nodiscard]] static float _RealAngle(engine::Vec2 v2, engine::Vec2 from, engine::Vec2 to) {
    (void)v2;
    return std::atan2(to.y - from.y, to.x - from.x) * engine::kRadToDeg;
  }
};

}  // namespace Extensions
