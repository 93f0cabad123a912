/*
 * Gives physics tests a scene built in code and a record of the contact callbacks each object
 * receives. A test places objects, adds colliders and bodies, and calls Listen, which attaches a
 * Listener and returns the Heard it writes to. Steps then advances the runtime, and the callbacks
 * fill that record for the test to compare. Colliders get their fields right after being added,
 * before the next frame runs.
 */
#pragma once
// Small scenes for the physics tests: objects placed in code, frames of
// exactly one fixed step, and a component that counts what it hears.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/support/runtime_fixture.h"

namespace physicstest {

/// What one object heard; kept outside the component so it survives its death.
struct Heard {
  int collisionBegin = 0, collisionStay = 0, collisionEnd = 0;
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  std::vector<std::string> log;  ///< "begin:Other", "exit:Other", ...
  // Taken from the latest begin, so a second collision overwrites the values of the first.
  engine::Vec2 beginNormal, beginRelativeVelocity;
};

// Writes each callback into the shared Heard. Stay calls are counted but not logged, which keeps
// the log short enough to compare whole, whatever the number of steps.
class Listener : public engine::Component, public engine::ContactListener2D {
 public:
  explicit Listener(std::shared_ptr<Heard> heard) : heard_(std::move(heard)) {}
  std::function<void(engine::Collider2D&)> onEnter;

  void OnCollisionBegin(const engine::Collision2D& c) override {
    ++heard_->collisionBegin;
    heard_->log.push_back("begin:" + c.otherObject().name());
    // With no contact points the normal keeps its former value.
    if (!c.contacts.empty()) heard_->beginNormal = c.contacts.front().normal;
    heard_->beginRelativeVelocity = c.relativeVelocity;
  }
  void OnCollisionStay(const engine::Collision2D&) override { ++heard_->collisionStay; }
  void OnCollisionEnd(const engine::Collision2D& c) override {
    ++heard_->collisionEnd;
    heard_->log.push_back("end:" + c.otherObject().name());
  }
  void OnTriggerEnter(engine::Collider2D& other) override {
    ++heard_->triggerEnter;
    heard_->log.push_back("enter:" + other.object().name());
    // Called last, after the count and the log entry, because the callback may destroy this very
    // component.
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(engine::Collider2D&) override { ++heard_->triggerStay; }
  void OnTriggerExit(engine::Collider2D& other) override {
    ++heard_->triggerExit;
    heard_->log.push_back("exit:" + other.object().name());
  }

 private:
  std::shared_ptr<Heard> heard_;
};

class PhysicsTest : public testsupport::RuntimeTest {
 protected:
  // The tests take one frame of this length as one fixed step, so it has to match the world's
  // step.
  static constexpr float kStep = 0.02f;

  engine::SceneObject& Make(const std::string& name, engine::Vec2 at) {
    engine::SceneObject& o = rt().CreateObject(name);
    o.transform().SetPosition({at.x, at.y, 0});
    return o;
  }
  engine::BoxCollider2D& Box(engine::SceneObject& o, engine::Vec2 size, bool trigger = false) {
    auto& c = o.AddComponent<engine::BoxCollider2D>();
    c.size = size;
    c.isTrigger = trigger;
    return c;
  }
  engine::CircleCollider2D& Circle(engine::SceneObject& o, float radius) {
    auto& c = o.AddComponent<engine::CircleCollider2D>();
    c.radius = radius;
    return c;
  }
  // The caller shares ownership of the record and can read it after the object is gone. The
  // pointer given through out is valid only while the component lives.
  std::shared_ptr<Heard> Listen(engine::SceneObject& o, Listener** out = nullptr) {
    auto heard = std::make_shared<Heard>();
    auto& l = o.AddComponent<Listener>(heard);
    if (out) *out = &l;
    return heard;
  }
  /// Frames of exactly one fixed step each.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt().Frame(kStep);
  }
  engine::PhysicsWorld& world() { return engine::PhysicsWorld::Current(); }
};

}  // namespace physicstest
