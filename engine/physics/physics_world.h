#pragma once
// The physics world of a runtime: keeps the bodies in step with the objects,
// steps the simulation inside the runtime's fixed step and delivers the
// contacts gathered during the step to the components afterwards.
//
// Each step: objects moved by code move their bodies (and a changed shape,
// offset or trigger flag is rebuilt) → the simulation steps → bodies move
// their objects → begin / stay / end contacts are delivered.
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/physics/physics2d.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld : public RuntimeService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The runtime's world, added to it on first use.
  static PhysicsWorld& Install(Runtime& runtime);
  /// The current runtime's world (added on first use).
  [[nodiscard]] static PhysicsWorld& Current();
  /// The current runtime's world if it has one (nullptr without a runtime too).
  [[nodiscard]] static PhysicsWorld* Find();

  /// One fixed step of simulation (called by the runtime).
  void PhysicsStep(float seconds) override;

  [[nodiscard]] Vec2 gravity() const;
  void SetGravity(Vec2 gravity);
  [[nodiscard]] bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

  /// See Physics2D.
  [[nodiscard]] std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance);
  [[nodiscard]] std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius);
  [[nodiscard]] std::vector<Collider2D*> OverlapPointAll(Vec2 point);

  /// Brings bodies and shapes up to date with the objects (runs before each
  /// step and each query; cheap when nothing changed).
  void Sync();
  /// Bodies in the simulation (with the static bodies of bodiless colliders).
  [[nodiscard]] int bodyCount() const;

 private:
  friend class Rigidbody2D;
  friend class Collider2D;
  struct Impl;
  struct SyncSteps;

  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  bool TestPoint(const Collider2D& collider, Vec2 point) const;

  std::unique_ptr<Impl> impl_;
  bool queriesHitTriggers_ = true;
};

}  // namespace engine
