#pragma once
// The base of the 2D colliders. A collider belongs to the nearest switched-on
// Rigidbody2D on its object or an ancestor; without one it is static and sits
// where its object is. Fields are public (set from content); a change to the
// shape, offset or trigger flag takes effect at the next physics step.
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  /// The fields every collider shares (an abstract type: content names a shape).
  static void Describe(ComponentType<Collider2D>& type);

  /// A trigger only reports overlaps; nothing bounces off it.
  bool isTrigger = false;
  /// Centre of the shape in the object's local space.
  Vec2 offset;
  /// Density used for the body's mass when it uses automatic mass.
  float density = 1;
  /// Surface friction (0 slides freely).
  float friction = 0.4f;
  /// Restitution: 0 stops dead, 1 bounces back at full speed.
  float bounciness = 0;

  /// The body this collider moves with, nullptr when it is static on its own.
  [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
  /// True while the collider takes part in the world.
  [[nodiscard]] bool inWorld() const { return inWorld_; }
  /// True when a world point lies inside the shape (as the world last placed it).
  [[nodiscard]] bool OverlapPoint(Vec2 worldPoint) const;

  void OnSwitchOn() override;
  void OnSwitchOff() override;

  /// The shape in the object's local space, before scaling.
  struct Shape {
    enum class Kind { Box, Circle } kind = Kind::Box;
    Vec2 size{1, 1};
    float radius = 0.5f;
  };
  [[nodiscard]] virtual Shape LocalShape() const = 0;

 private:
  friend class PhysicsWorld;
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
  bool inWorld_ = false;
  bool warnedSize_ = false;
  bool warnedReach_ = false;  // a value beyond the world's reach was told once
  // What the fixture was built from; a difference rebuilds or reshapes it.
  struct Built {
    Handle rigidbody;
    Shape::Kind kind = Shape::Kind::Box;
    Vec2 center;
    float angle = 0;
    Vec2 halfSize;
    float radius = 0;
    bool isTrigger = false;
    float density = 0, friction = 0, bounciness = 0;
  } built_;
  Vec2 seenPosition_;  // for an own static body: the object's pose last seen
  float seenRotation_ = 0;
};

}  // namespace engine
