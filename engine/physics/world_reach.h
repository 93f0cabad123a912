#pragma once
// The values the physics world takes. Box2D asserts on a value it cannot
// hold (infinity, not-a-number, a negative damping) and loses all precision
// far from the origin, so every number handed to it is brought within reach
// first, with one message per component.
#include <string>

#include "engine/core/math.h"

namespace engine {

class Component;

/// Largest coordinate, size, speed or force the world is given, either sign.
inline constexpr float kWorldReach = 1.0e6f;

/// Brings values within reach on behalf of one component and tells once
/// (through the component's warned flag) what was changed.
class WorldReach {
 public:
  WorldReach(const Component& owner, bool& warned) : owner_(owner), warned_(warned) {}
  /// v within [low, high]; not-a-number gives `otherwise`.
  float Clamp(float v, float low, float high, float otherwise, const char* what);
  float Within(float v, const char* what) { return Clamp(v, -kWorldReach, kWorldReach, 0, what); }
  Vec2 Within(Vec2 v, const char* what) { return {Within(v.x, what), Within(v.y, what)}; }

 private:
  const Component& owner_;
  bool& warned_;
};

}  // namespace engine
