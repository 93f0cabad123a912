#pragma once
// A 2D rigid body: the colliders on its object and on its descendants move
// with it. Settings are public fields (set from content) and reach the
// physics world at the next step; velocities and forces act at once.
#include <optional>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

/// How a body moves: pushed by forces and gravity, moved only by its
/// velocity, or not at all.
enum class BodyType2D { Dynamic, Kinematic, Static };

/// Force acts during the next physics step only; Impulse changes the velocity at once.
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  static void Describe(ComponentType<Rigidbody2D>& type);

  /// How the body moves.
  BodyType2D bodyType = BodyType2D::Dynamic;
  /// Mass in mass units (used unless useAutoMass); read back as the computed mass otherwise.
  float mass = 1;
  /// Mass from the colliders' areas and densities instead of the mass field.
  bool useAutoMass = false;
  /// Multiplies the world gravity for this body.
  float gravityScale = 1;
  /// Linear damping (slows the body down proportionally to its speed).
  float linearDrag = 0;
  /// Angular damping.
  float angularDrag = 0.05f;
  /// The body never rotates.
  bool freezeRotation = false;

  /// Linear velocity in world units per second.
  [[nodiscard]] Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  /// Angular velocity in degrees per second (counter-clockwise positive).
  [[nodiscard]] float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// Force: acts on the body's centre during the next physics step only.
  /// Impulse: changes the velocity by impulse / mass at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  /// Torque (mass · units² / s², radians) for the next step, or an angular impulse.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  /// The body's world position and rotation (degrees) as the world last saw them.
  [[nodiscard]] Vec2 position() const;
  [[nodiscard]] float rotation() const;
  /// Rotational inertia about the centre of mass (0 before the body exists).
  [[nodiscard]] float inertia() const;
  /// True while the body takes part in the world (its object is switched on).
  [[nodiscard]] bool inWorld() const { return inWorld_; }

  void OnSwitchOn() override;
  void OnSwitchOff() override;

 private:
  friend class PhysicsWorld;
  b2Body* body_ = nullptr;
  bool inWorld_ = false;
  // Values kept while there is no body yet; applied when it is made.
  Vec2 pendingVelocity_;
  float pendingAngularVelocity_ = 0;  // radians per second
  // What the world last applied, so unchanged settings cost nothing.
  BodyType2D appliedType_ = BodyType2D::Dynamic;
  float appliedMass_ = -1;
  bool appliedAutoMass_ = false;
  float appliedGravityScale_ = 1;
  float appliedLinearDrag_ = 0;
  float appliedAngularDrag_ = 0;
  bool appliedFreezeRotation_ = false;
  bool massDirty_ = true;
  bool warnedMass_ = false;
  bool warnedReach_ = false;  // a value beyond the world's reach was told once
  // The object's pose as read back after the world last wrote or saw it:
  // a different pose means code moved the object.
  Vec2 seenPosition_;
  float seenRotation_ = 0;
  // The body's pose the world last wrote to the object.
  Vec2 writtenPosition_;
  float writtenAngle_ = 0;
};

}  // namespace engine
