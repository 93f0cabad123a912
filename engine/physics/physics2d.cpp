/*
 * Offers physics queries and settings as static calls. Each one reaches the current world through
 * World() and passes the request on; without a runtime it logs an error and returns an empty or
 * default answer.
 */
#include "engine/physics/physics2d.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// Checks for the runtime before asking for the world, so callers get nullptr to test for.
PhysicsWorld* World() {
  if (!Runtime::Exists()) {
    Log::Error("Physics2D: there is no runtime to query");
    return nullptr;
  }
  return &PhysicsWorld::Current();
}

}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const {
  return collider ? collider->attachedRigidbody() : nullptr;
}

// Needs a hit with a collider; unlike rigidbody(), it does not check for null.
SceneObject& RaycastHit2D::object() const {
  return collider->object();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance) {
  PhysicsWorld* w = World();
  return w ? w->RaycastAll(origin, direction, distance) : std::vector<RaycastHit2D>{};
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
  std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance);
  // Gathers all hits and keeps the first, so it relies on the order in which RaycastAll() returns
  // them.
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius) {
  PhysicsWorld* w = World();
  return w ? w->OverlapCircleAll(center, radius) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
  std::vector<Collider2D*> found = OverlapPointAll(point);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) {
  PhysicsWorld* w = World();
  return w ? w->OverlapPointAll(point) : std::vector<Collider2D*>{};
}

Vec2 Physics2D::gravity() {
  PhysicsWorld* w = World();
  // Without a world this reports earth gravity, pointing down.
  return w ? w->gravity() : Vec2{0, -9.81f};
}

void Physics2D::SetGravity(Vec2 gravity) {
  // Without a world the value is dropped after the logged error; it is not kept for a later one.
  if (PhysicsWorld* w = World()) w->SetGravity(gravity);
}

bool Physics2D::queriesHitTriggers() {
  PhysicsWorld* w = World();
  return w ? w->queriesHitTriggers() : true;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* w = World()) w->SetQueriesHitTriggers(hit);
}

}  // namespace engine
