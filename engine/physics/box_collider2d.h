#pragma once
// A rectangle collider.
#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(ComponentType<BoxCollider2D>& type);

  /// Width and height in the object's local units.
  Vec2 size{1, 1};

  [[nodiscard]] Shape LocalShape() const override {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.size = size;
    return s;
  }
};

}  // namespace engine
