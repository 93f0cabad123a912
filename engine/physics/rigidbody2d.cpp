/*
 * Forwards velocities, forces and pose queries to a Box2D body, and answers from stored values or
 * the object's transform while there is none. Switching the component on or off enters it into the
 * physics world or withdraws it, and the body itself may only be made later, in the world's Sync.
 * Velocities, forces and torques pass through WorldReach before Box2D gets them. Angles are
 * degrees on this side and radians in Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/world_reach.h"

namespace engine {

void Rigidbody2D::Describe(ComponentType<Rigidbody2D>& type) {
  type.Name("Rigidbody2D")
      .Field("bodyType", &Rigidbody2D::bodyType)
      .Field("mass", &Rigidbody2D::mass)
      .Field("useAutoMass", &Rigidbody2D::useAutoMass)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("linearDrag", &Rigidbody2D::linearDrag)
      .Field("angularDrag", &Rigidbody2D::angularDrag)
      .Field("freezeRotation", &Rigidbody2D::freezeRotation);
}

void Rigidbody2D::OnSwitchOn() {
  PhysicsWorld::Current().Add(*this);
}

void Rigidbody2D::OnSwitchOff() {
  // Find gives null when there is no world, whereas Current would add one just to remove from it.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return pendingVelocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  v = WorldReach(*this, warnedReach_).Within(v, "a velocity");
  pendingVelocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
  return (body_ ? body_->GetAngularVelocity() : pendingAngularVelocity_) * kRadToDeg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  // The limit applies to degrees, before the conversion: 180 is stored as about 3.14, and
  // 2,000,000 is cut to 1,000,000, about 17,453 radians per second.
  pendingAngularVelocity_ =
      WorldReach(*this, warnedReach_).Within(degreesPerSecond, "an angular velocity") * kDegToRad;
  if (body_) body_->SetAngularVelocity(pendingAngularVelocity_);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // A body switched on since the last step is made now, so the force is not lost.
  if (inWorld_ && !body_) PhysicsWorld::Current().Sync();
  // Without a body the force is dropped; unlike a velocity it has no pending value.
  if (!body_) return;
  force = WorldReach(*this, warnedReach_).Within(force, "a force");
  // An impulse of 6 on mass 2 adds 3 to the velocity now; a force of 6 adds 0.06 over a 0.02 s
  // step. The true argument wakes a sleeping body.
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else
    body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (inWorld_ && !body_) PhysicsWorld::Current().Sync();
  if (!body_) return;
  torque = WorldReach(*this, warnedReach_).Within(torque, "a torque");
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return transform().position().xy();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  return body_ ? body_->GetAngle() * kRadToDeg : transform().rotationZ();
}

float Rigidbody2D::inertia() const {
  if (!body_) return 0;
  b2MassData md;
  body_->GetMassData(&md);
  // Box2D gives the inertia about the body's origin, so the parallel axis term is taken off: I 20,
  // mass 2 and a centre 3 away leave 20 - 2 * 9 = 2.
  return md.I - md.mass * b2Dot(md.center, md.center);
}

}  // namespace engine
