#pragma once
// What a component hears about the contacts of the colliders on its object
// (or on the colliders attached to its object's body). Contacts are gathered
// during a physics step and delivered after it; a handler may move, switch
// off, create or destroy objects.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

/// One point of a touching pair, in world units.
struct ContactPoint2D {
  Vec2 point;
  /// Direction in which the contact pushes this side's collider (from the other one towards it).
  Vec2 normal;
  /// Distance between the shapes at the point (negative when they overlap).
  float separation = 0;
};

/// A collision as seen from one side; valid only during the callback.
struct Collision2D {
  /// The other side's collider.
  Collider2D& other;
  /// This side's collider.
  Collider2D& own;
  /// The body the other collider is attached to, nullptr for a bodiless (static) collider.
  Rigidbody2D* otherBody = nullptr;
  /// The other collider's velocity minus this one's, taken before the step resolved the contact.
  Vec2 relativeVelocity;
  /// Touching points (empty when the collision ends).
  std::vector<ContactPoint2D> contacts;

  /// The object that carries the other collider.
  [[nodiscard]] SceneObject& otherObject() const;
};

/// Inherit this next to Component to hear contacts. Only switched-on
/// components of objects that are not being destroyed are called.
class ContactListener2D {
 public:
  virtual ~ContactListener2D() = default;
  /// Two solid colliders started touching.
  virtual void OnCollisionBegin(const Collision2D& /*collision*/) {}
  /// Still touching: once every physics step after the one it began in.
  virtual void OnCollisionStay(const Collision2D& /*collision*/) {}
  /// Stopped touching, or the other collider left the world (switched off or
  /// destroyed: then called at once, while it is still valid).
  virtual void OnCollisionEnd(const Collision2D& /*collision*/) {}
  /// A collider started overlapping a trigger (either side may be the trigger).
  virtual void OnTriggerEnter(Collider2D& /*other*/) {}
  /// Still overlapping: once every physics step after the one it began in.
  virtual void OnTriggerStay(Collider2D& /*other*/) {}
  /// Stopped overlapping, or the other collider left the world (as for OnCollisionEnd).
  virtual void OnTriggerExit(Collider2D& /*other*/) {}
};

}  // namespace engine
