/*
 * Ties a collider's on and off switching to its membership in the physics world, and answers which
 * body it moves with and whether it covers a point.
 */
#include "engine/physics/collider2d.h"

#include "engine/content/registry.h"
#include "engine/core/object_table.h"
#include "engine/core/scene_object.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

void Collider2D::Describe(ComponentType<Collider2D>& type) {
  type.Name("Collider2D")
      .Field("isTrigger", &Collider2D::isTrigger)
      .Field("offset", &Collider2D::offset)
      .Field("density", &Collider2D::density)
      .Field("friction", &Collider2D::friction)
      .Field("bounciness", &Collider2D::bounciness);
}

void Collider2D::OnSwitchOn() {
  PhysicsWorld::Current().Add(*this);
}

void Collider2D::OnSwitchOff() {
  // Uses Find() and not Current(), because the world may already be gone when a collider switches
  // off.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Once a fixture exists, the body it was built for counts, even if the hierarchy has changed
  // since.
  if (fixture_) return dynamic_cast<Rigidbody2D*>(ObjectTable::Resolve(built_.rigidbody));
  // Before that, the nearest body in the world wins, starting with the collider's own object.
  for (const SceneObject* o = &object(); o; o = o->parent())
    for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
      if (rb->inWorld()) return rb;
  return nullptr;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  PhysicsWorld* world = PhysicsWorld::Find();
  if (!world || !inWorld_) return false;
  world->Sync();
  return world->TestPoint(*this, worldPoint);
}

SceneObject& Collision2D::otherObject() const {
  return other.object();
}

}  // namespace engine
