#pragma once
// A circle collider.
#include "engine/physics/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  static void Describe(ComponentType<CircleCollider2D>& type);

  /// Radius in the object's local units (scaled by the larger scale axis).
  float radius = 0.5f;

  [[nodiscard]] Shape LocalShape() const override {
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.radius = radius;
    return s;
  }
};

}  // namespace engine
