/*
 * Keeps a Box2D world in step with the scene's rigidbodies and colliders and reports their
 * contacts to listeners. Components join and leave lists of handles, while the Box2D bodies and
 * fixtures behind them are built later by Sync, which runs before a physics step and before the
 * area and ray queries. Sync takes bodies first, then colliders, then masses, because each stage
 * needs the one before it. A step then writes moved bodies back to their objects and delivers the
 * contacts that Box2D's callbacks had merely recorded. Both sides refer to each other by handle
 * and resolve it at the time of use, so a handler may destroy objects in the middle of a delivery.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/world_reach.h"

namespace engine {
namespace {

// Box2D keeps our ids, never pointers: a body's user data is its object's
// handle, a fixture's is its collider's handle.
// (64 bits wide on every platform: on a 32-bit one Box2D is built to keep them.)
using UserData = decltype(b2FixtureUserData::pointer);
static_assert(sizeof(UserData) >= 8 && sizeof(decltype(b2BodyUserData::pointer)) >= 8,
              "handles are packed into Box2D's 64-bit user data");

// The slot fills the high half and the generation the low half: slot 3 with generation 2 becomes
// 0x300000002.
UserData Pack(Handle h) {
  return (static_cast<UserData>(h.slot) << 32) | h.generation;
}
Handle Unpack(UserData v) {
  return {static_cast<uint32_t>(v >> 32), static_cast<uint32_t>(v & 0xffffffffu)};
}

bool Less(Handle a, Handle b) {
  return a.slot != b.slot ? a.slot < b.slot : a.generation < b.generation;
}

// A null from the table passes through the cast, and an object of another type gives null as well,
// so one check at the caller covers both.
template <class T>
T* ResolveAs(Handle h) {
  return dynamic_cast<T*>(ObjectTable::Resolve(h));
}

b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
Vec2 FromB2(const b2Vec2& v) {
  return {v.x, v.y};
}

Collider2D* ColliderOf(b2Fixture* fixture) {
  return ResolveAs<Collider2D>(Unpack(fixture->GetUserData().pointer));
}

// Dynamic leaves the switch instead of returning inside it, so a value outside the enum also ends
// up dynamic.
b2BodyType ToB2(BodyType2D type) {
  switch (type) {
    case BodyType2D::Kinematic:
      return b2_kinematicBody;
    case BodyType2D::Static:
      return b2_staticBody;
    case BodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// Rays of unlimited length stop this far away (float precision would suffer
// beyond; scenes are a few tens of units across).
constexpr float kFarAway = 1.0e4f;
// Floor for a box's half extents and a circle's radius, so a zero or negative size still gives a
// shape with some area.
constexpr float kSmallestHalfSize = 0.0025f;

// Identifies a pair whichever way round Box2D lists its fixtures. KeyOf puts the smaller handle in
// a, so begin, stay and end all find the same map entry.
struct PairKey {
  Handle a, b;  // a before b
  bool operator<(const PairKey& o) const {
    if (!(a == o.a)) return Less(a, o.a);
    return Less(b, o.b);
  }
};

// A and B follow the order of the PairKey, not Box2D's fixture A and B.
struct PairData {
  Vec2 velocityA, velocityB;
  Vec2 normalAB;                       // from A towards B
  std::vector<ContactPoint2D> points;  // normals filled in per side
};

// A begin or end noted inside a Box2D callback and replayed by PhysicsStep. An end leaves data at
// its defaults, as the velocities for it are read on delivery.
struct ContactEvent {
  bool begin = true;
  bool trigger = false;
  PairKey key;
  PairData data;
};

PairData ReadContact(b2Contact* contact, bool swapped) {
  PairData d;
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  d.velocityA = FromB2(fa->GetBody()->GetLinearVelocity());
  d.velocityB = FromB2(fb->GetBody()->GetLinearVelocity());
  int count = contact->GetManifold()->pointCount;
  // A sensor contact has no manifold points, so its normal stays zero and its point list empty.
  if (count > 0) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    d.normalAB = FromB2(wm.normal);
    for (int i = 0; i < count; ++i)
      d.points.push_back({FromB2(wm.points[i]), {}, wm.separations[i]});
  }
  // The points need no turning over: they are in world space, and the separation is the same from
  // either side.
  if (swapped) {
    std::swap(d.velocityA, d.velocityB);
    d.normalAB = -d.normalAB;
  }
  return d;
}

// Sets swapped when the caller must turn over what it reads in Box2D's order. With slot 7 on
// fixture A and slot 4 on fixture B the key is {4, 7} and swapped is true.
PairKey KeyOf(b2Contact* contact, bool& swapped) {
  Handle ha = Unpack(contact->GetFixtureA()->GetUserData().pointer);
  Handle hb = Unpack(contact->GetFixtureB()->GetUserData().pointer);
  swapped = Less(hb, ha);
  return swapped ? PairKey{hb, ha} : PairKey{ha, hb};
}

}  // namespace

struct PhysicsWorld::Impl : public b2ContactListener {
  Impl() : world(b2Vec2(0.0f, -9.81f)) { world.SetContactListener(this); }
  // The world member is still alive while this body runs, so it lets go of the listener before the
  // listener's own parts are destroyed.
  ~Impl() override { world.SetContactListener(nullptr); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // Called inside Box2D (also while a body or fixture is destroyed): only
  // record, never touch the world or call game code.
  void BeginContact(b2Contact* contact) override {
    ContactEvent e;
    bool swapped = false;
    e.key = KeyOf(contact, swapped);
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Has to be read here, because the contact may no longer exist when the event is delivered.
    e.data = ReadContact(contact, swapped);
    events.push_back(std::move(e));
  }
  // Box2D also calls this when a touching fixture or body is destroyed. A collider that is rebuilt
  // on another body is therefore heard as an end followed by a new begin, in recorded order.
  void EndContact(b2Contact* contact) override {
    ContactEvent e;
    bool swapped = false;
    e.key = KeyOf(contact, swapped);
    e.begin = false;
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    events.push_back(std::move(e));
  }

  b2World world;
  std::vector<Handle> rigidbodies;  // switched on, in switch-on order
  std::vector<Handle> colliders;
  // Also grows between steps, whenever a touching fixture is destroyed; the next PhysicsStep takes
  // the whole list.
  std::vector<ContactEvent> events;
  // Pairs whose begin is being or has been delivered; a side hears the end
  // only if it heard the begin.
  struct Touch {
    bool trigger = false;
    bool toldA = false, toldB = false;
  };
  std::map<PairKey, Touch> touching;
};

// --- Installation -------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Stands here because destroying impl_ needs the complete Impl type.
PhysicsWorld::~PhysicsWorld() = default;

// Returns the world the runtime already has, so repeated calls share one world and never split the
// bodies over two.
PhysicsWorld& PhysicsWorld::Install(Runtime& runtime) {
  if (auto* world = runtime.GetService<PhysicsWorld>()) return *world;
  return runtime.AddService(std::make_unique<PhysicsWorld>());
}

PhysicsWorld& PhysicsWorld::Current() {
  return Install(Runtime::Current());
}

// Unlike Current, this never creates a world, and it gives nullptr when there is no runtime.
PhysicsWorld* PhysicsWorld::Find() {
  return Runtime::Exists() ? Runtime::Current().GetService<PhysicsWorld>() : nullptr;
}

Vec2 PhysicsWorld::gravity() const {
  return FromB2(impl_->world.GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 g) {
  impl_->world.SetGravity(ToB2(g));
  // Box2D does not move sleeping bodies, so without this they would stay at rest under the new
  // gravity.
  for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

// Includes the static bodies made for colliders that have no Rigidbody2D, as of the last sync.
int PhysicsWorld::bodyCount() const {
  return impl_->world.GetBodyCount();
}

// --- Membership ---------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody2D& body) {
  if (body.inWorld_) return;
  // The Box2D body is made at the next Sync, so fields set between now and then still count.
  body.inWorld_ = true;
  impl_->rigidbodies.push_back(body.handle());
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  if (!body.inWorld_) return;
  body.inWorld_ = false;
  std::erase(impl_->rigidbodies, body.handle());
  if (!body.body_) return;
  // Saved so that a body switched off and on again goes on at the same speed; MakeBody reads them
  // back.
  body.pendingVelocity_ = FromB2(body.body_->GetLinearVelocity());
  body.pendingAngularVelocity_ = body.body_->GetAngularVelocity();
  // Its colliders stay; they are rebuilt (as static ones, or on another body)
  // at the next sync.
  for (Handle h : impl_->colliders)
    if (auto* c = ResolveAs<Collider2D>(h);
        c && c->fixture_ && c->fixture_->GetBody() == body.body_) {
      // DestroyBody frees the body's fixtures along with it, so these pointers must be dropped
      // first. A null fixture_ is also what makes the next sync build a new one.
      c->fixture_ = nullptr;
      c->built_ = {};
    }
  // Box2D reports the body's touching contacts as ended during this call. Those events wait in the
  // list, so listeners hear them at the next step and not from here.
  impl_->world.DestroyBody(body.body_);
  body.body_ = nullptr;
}

void PhysicsWorld::Add(Collider2D& collider) {
  if (collider.inWorld_) return;
  collider.inWorld_ = true;
  impl_->colliders.push_back(collider.handle());
}

namespace {

// Calls the listeners on the collider's object and on its body's object,
// stopping as soon as the pair stops being valid (a handler may end it).
void DeliverToSide(Collider2D& own, const std::function<bool()>& stillValid,
                   const std::function<void(ContactListener2D&)>& call) {
  std::vector<SceneObject*> objects{&own.object()};
  // A body on the collider's own object is left out, or its listeners would hear the event twice.
  if (Rigidbody2D* rb = own.attachedRigidbody(); rb && &rb->object() != &own.object())
    objects.push_back(&rb->object());
  for (SceneObject* object : objects) {
    // Handles instead of pointers, because a handler may add or destroy components while this list
    // is being walked.
    std::vector<Handle> components;
    for (const auto& c : object->components()) components.push_back(c->handle());
    for (Handle h : components) {
      if (!stillValid()) return;
      auto* component = ResolveAs<Component>(h);
      // Asked just before the call, so a component that an earlier handler switched off is passed
      // over.
      if (!component || !component->isActiveAndEnabled() || component->object().destroying())
        continue;
      if (auto* listener = dynamic_cast<ContactListener2D*>(component)) call(*listener);
    }
  }
}

// Sends one pair event to one side. The side's view: normals push it away
// from the other collider, relative velocity is the other's minus its own.
void SendCollision(Collider2D& own, Collider2D& other, const PairData& data, bool ownIsA,
                   const std::function<bool()>& stillValid,
                   void (ContactListener2D::*callback)(const Collision2D&)) {
  Collision2D collision{other, own, other.attachedRigidbody(), {}, {}};
  // If A moves at (3, 0) and B rests, A's side gets (-3, 0) and B's side gets (3, 0).
  collision.relativeVelocity =
      ownIsA ? data.velocityB - data.velocityA : data.velocityA - data.velocityB;
  Vec2 normal = ownIsA ? -data.normalAB : data.normalAB;
  for (const ContactPoint2D& p : data.points)
    collision.contacts.push_back({p.point, normal, p.separation});
  DeliverToSide(own, stillValid, [&](ContactListener2D& l) { (l.*callback)(collision); });
}

void SendTrigger(Collider2D& own, Collider2D& other, const std::function<bool()>& stillValid,
                 void (ContactListener2D::*callback)(Collider2D&)) {
  DeliverToSide(own, stillValid, [&](ContactListener2D& l) { (l.*callback)(other); });
}

// Used where there is no contact to read. A collider without a body counts as at rest, and the
// points and normal stay empty.
PairData CurrentVelocities(Collider2D& a, Collider2D& b) {
  PairData d;
  if (Rigidbody2D* ra = a.attachedRigidbody()) d.velocityA = ra->velocity();
  if (Rigidbody2D* rb = b.attachedRigidbody()) d.velocityB = rb->velocity();
  return d;
}

}  // namespace

void PhysicsWorld::Remove(Collider2D& collider) {
  if (!collider.inWorld_) return;
  collider.inWorld_ = false;
  std::erase(impl_->colliders, collider.handle());
  // Its contacts end now, while it is still valid to hand to the other side.
  Handle self = collider.handle();
  // The pairs leave the map before any handler runs. Handlers can then change the map freely, and
  // the end event Box2D records during the destruction below finds no pair to end a second time.
  std::vector<std::pair<PairKey, Impl::Touch>> ended;
  for (auto it = impl_->touching.begin(); it != impl_->touching.end();) {
    if (it->first.a == self || it->first.b == self) {
      ended.emplace_back(it->first, it->second);
      it = impl_->touching.erase(it);
    } else {
      ++it;
    }
  }
  // Must be looked up before built_ is reset further down; it is null for a collider that stood on
  // its own static body.
  Rigidbody2D* rb = ResolveAs<Rigidbody2D>(collider.built_.rigidbody);
  if (collider.fixture_) {
    b2Body* body = collider.fixture_->GetBody();
    // The collider's own static body takes the fixture with it, while a shared body must stay for
    // its other colliders.
    if (collider.ownBody_)
      impl_->world.DestroyBody(collider.ownBody_);
    else
      body->DestroyFixture(collider.fixture_);
    // Box2D recomputes the mass from the remaining shapes when a fixture goes, so a mass set by
    // hand has to be spread again at the next sync.
    if (rb) rb->massDirty_ = true;
  }
  // Cleared before the handlers below run, so a point test they make on this collider finds no
  // fixture instead of a freed one.
  collider.fixture_ = nullptr;
  collider.ownBody_ = nullptr;
  collider.built_ = {};
  for (const auto& [key, touch] : ended) {
    bool selfIsA = key.a == self;
    Handle otherHandle = selfIsA ? key.b : key.a;
    auto* other = ResolveAs<Collider2D>(otherHandle);
    // The leaving collider's own side is not told. The other side hears the end only if it had
    // been told of the begin.
    if (!other || !other->inWorld_ || !(selfIsA ? touch.toldB : touch.toldA)) continue;
    bool trigger = touch.trigger;
    // Asks about the other collider alone, since this one has already left the world and would
    // fail the same test.
    auto valid = [otherHandle] {
      auto* o = ResolveAs<Collider2D>(otherHandle);
      return o && o->inWorld_;
    };
    if (trigger) {
      SendTrigger(*other, collider, valid, &ContactListener2D::OnTriggerExit);
    } else {
      PairData d =
          selfIsA ? CurrentVelocities(collider, *other) : CurrentVelocities(*other, collider);
      // The receiver is the other collider, so it is A exactly when this one is not.
      SendCollision(*other, collider, d, !selfIsA, valid, &ContactListener2D::OnCollisionEnd);
    }
  }
}

// --- Keeping bodies and objects in step ---------------------------------------

namespace {

// Looks on the collider's own object first, then upwards. A switched-off body is not in the world
// and is passed over, so the collider falls to a body further up or becomes static.
Rigidbody2D* NearestBody(const Collider2D& collider) {
  for (const SceneObject* o = &collider.object(); o; o = o->parent())
    for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
      if (rb->inWorld()) return rb;
  return nullptr;
}

class WakeInArea : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    fixture->GetBody()->SetAwake(true);
    // True keeps the query going to the next fixture.
    return true;
  }
};

// A moved, reshaped or new shape wakes its body and whatever it touches or
// reaches (a sleeping body would not notice the floor rising under it).
void WakeWithNeighbours(b2Body* body) {
  body->SetAwake(true);
  // These are the bodies with contacts from the old placement; the query below finds those near
  // the new bounds, which may have no contact yet. Boxes and circles have a single child, hence
  // bounds 0.
  for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
  WakeInArea wake;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
    body->GetWorld()->QueryAABB(&wake, f->GetAABB(0));
}

Placement ScaleOnly(Vec3 s) {
  Placement p;
  p.a = s.x;
  p.d = s.y;
  return p;
}

}  // namespace

// One step of keeping in step, each along its own data: a body, then a
// collider (the shape it wants, then building or updating its fixture), then
// a body's mass once its shapes are in place.
struct PhysicsWorld::SyncSteps {
  // The pose a collider's own static body takes from its object.
  struct OwnPose {
    // The object's pose as it stands, with the rotation in degrees, kept to notice a change. The
    // two fields after it hold the same pose within the world's reach and in radians, as Box2D
    // takes it.
    Vec2 position;
    float rotation = 0;
    b2Vec2 placed;
    float angle = 0;
  };

  // Makes the missing body, follows an object moved by code, applies settings.
  static void Body(b2World& world, Rigidbody2D& rb) {
    Transform& t = rb.transform();
    WorldReach reach(rb, rb.warnedReach_);
    // An object out of reach is brought within it, so it and its body agree.
    const Vec2 position = reach.Within(t.position().xy(), "a position");
    const float rotation = reach.Within(t.rotationZ(), "a rotation");
    if (!(position == t.position().xy())) t.SetPosition({position.x, position.y, t.position().z});
    if (rotation != t.rotationZ()) t.SetRotationZ(rotation);
    // Written back to the component, so its fields show the values really in use.
    rb.gravityScale = reach.Within(rb.gravityScale, "a gravity scale");
    rb.linearDrag = reach.Clamp(rb.linearDrag, 0, kWorldReach, 0, "a linear drag");
    rb.angularDrag = reach.Clamp(rb.angularDrag, 0, kWorldReach, 0, "an angular drag");
    if (!rb.body_) {
      // A new body gets its pose and settings from the definition, so there is nothing left to
      // follow or apply.
      MakeBody(world, rb, position, rotation);
      return;
    }
    FollowObject(rb, position, rotation);
    ApplySettings(rb);
  }

  static void MakeBody(b2World& world, Rigidbody2D& rb, Vec2 position, float rotation) {
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    def.position = ToB2(position);
    def.angle = rotation * kDegToRad;
    // Carries on with the velocity that Remove saved when the body last left the world.
    def.linearVelocity = ToB2(rb.pendingVelocity_);
    def.angularVelocity = rb.pendingAngularVelocity_;
    def.gravityScale = rb.gravityScale;
    def.linearDamping = rb.linearDrag;
    def.angularDamping = rb.angularDrag;
    def.fixedRotation = rb.freezeRotation;
    def.userData.pointer = Pack(rb.object().handle());
    rb.body_ = world.CreateBody(&def);
    // The applied copies now match the definition, so ApplySettings finds no difference at the
    // next sync.
    rb.appliedType_ = rb.bodyType;
    rb.appliedGravityScale_ = rb.gravityScale;
    rb.appliedLinearDrag_ = rb.linearDrag;
    rb.appliedAngularDrag_ = rb.angularDrag;
    rb.appliedFreezeRotation_ = rb.freezeRotation;
    rb.massDirty_ = true;
    rb.seenPosition_ = position;
    rb.seenRotation_ = rotation;
    // Read back from the body, not copied from the input, because PhysicsStep tests these for
    // exact equality to tell whether the body has moved.
    rb.writtenPosition_ = FromB2(rb.body_->GetPosition());
    rb.writtenAngle_ = rb.body_->GetAngle();
  }

  // An object moved by code since the body last saw it moves its body.
  static void FollowObject(Rigidbody2D& rb, Vec2 position, float rotation) {
    // PhysicsStep refreshes the seen pose after it moves an object, so its own writes are not
    // taken for a move by code.
    if (position == rb.seenPosition_ && rotation == rb.seenRotation_) return;
    b2Body* body = rb.body_;
    body->SetTransform(ToB2(position), rotation * kDegToRad);
    WakeWithNeighbours(body);
    rb.seenPosition_ = position;
    rb.seenRotation_ = rotation;
    rb.writtenPosition_ = FromB2(body->GetPosition());
    rb.writtenAngle_ = body->GetAngle();
  }

  static void ApplySettings(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (rb.appliedType_ != rb.bodyType) {
      body->SetType(ToB2(rb.bodyType));
      rb.appliedType_ = rb.bodyType;
      // Changing the type makes Box2D recompute the mass from the shapes, which would lose a mass
      // set by hand. It also drops the body's contacts, so touching pairs end and may begin again.
      rb.massDirty_ = true;
    }
    if (rb.appliedGravityScale_ != rb.gravityScale) {
      body->SetGravityScale(rb.gravityScale);
      // A sleeping body would not feel the new scale. Damping needs no such call, as it acts on
      // motion alone.
      body->SetAwake(true);
      rb.appliedGravityScale_ = rb.gravityScale;
    }
    if (rb.appliedLinearDrag_ != rb.linearDrag) {
      body->SetLinearDamping(rb.linearDrag);
      rb.appliedLinearDrag_ = rb.linearDrag;
    }
    if (rb.appliedAngularDrag_ != rb.angularDrag) {
      body->SetAngularDamping(rb.angularDrag);
      rb.appliedAngularDrag_ = rb.angularDrag;
    }
    if (rb.appliedFreezeRotation_ != rb.freezeRotation) {
      body->SetFixedRotation(rb.freezeRotation);
      rb.appliedFreezeRotation_ = rb.freezeRotation;
      rb.massDirty_ = true;
    }
    // With automatic mass the mass field is a result, so a change to it is not looked at. With it
    // off, going from 2 to 5 differs from appliedMass_ and marks the mass for renewal.
    if (rb.appliedAutoMass_ != rb.useAutoMass || (!rb.useAutoMass && rb.appliedMass_ != rb.mass))
      rb.massDirty_ = true;
  }

  // Attaches the collider to its body (or its own static body) and follows
  // changes to its shape, offset, trigger flag and material.
  static void Collider(b2World& world, Collider2D& c) {
    Rigidbody2D* rb = NearestBody(c);
    WorldReach reach(c, c.warnedReach_);
    const Collider2D::Built want = WantedShape(c, rb, reach);
    const OwnPose pose = OwnPoseOf(c, rb, reach);
    // Has to come before the test for a missing fixture: Detach clears fixture_, so the collider
    // is rebuilt in this same sync and not one step late.
    if (c.fixture_ && !(c.built_.rigidbody == want.rigidbody)) Detach(world, c);
    if (!c.fixture_) {
      BuildFixture(world, c, rb, want, pose);
      return;
    }
    UpdateFixture(c, rb, want);
    // Compares the object's own pose, not the limited one, so an object that stands still out of
    // reach does not wake its neighbours at each sync.
    if (c.ownBody_ && (!(pose.position == c.seenPosition_) || pose.rotation != c.seenRotation_)) {
      c.ownBody_->SetTransform(pose.placed, pose.angle);
      WakeWithNeighbours(c.ownBody_);
      c.seenPosition_ = pose.position;
      c.seenRotation_ = pose.rotation;
    }
  }

  // The shape's placement in its body's frame: the scale of the body's
  // object, then the local placements of the objects down to the collider.
  static Placement InBodyFrame(const Collider2D& c, const Rigidbody2D* rb) {
    const SceneObject& object = c.object();
    // The collider's own static body already has the object's position and rotation, which leaves
    // only the scale.
    if (!rb) return ScaleOnly(object.transform().lossyScale());
    // Gathered from the collider upwards, stopping short of the body's object, then applied in
    // reverse so the placements run from the body down.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o && o != &rb->object(); o = o->parent())
      chain.push_back(o);
    // A Box2D body has no scale, so the scale of its object has to go into the shape.
    Placement rel = ScaleOnly(rb->transform().lossyScale());
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
      rel = rel.Then((*it)->transform().LocalPlacement());
    return rel;
  }

  // What the fixture should be built from now.
  static Collider2D::Built WantedShape(Collider2D& c, const Rigidbody2D* rb, WorldReach& reach) {
    const Placement rel = InBodyFrame(c, rb);
    Collider2D::Shape shape = c.LocalShape();
    Collider2D::Built want;
    want.rigidbody = rb ? rb->handle() : Handle{};
    want.kind = shape.kind;
    want.center = reach.Within(rel.Apply(c.offset), "an offset");
    // The angle is where the x axis ends up, and sx and sy are the stretched lengths of the two
    // axes. With a = 0 and b = 2 the angle is 90 degrees and sx is 2. A mirrored axis still gives
    // a positive length.
    want.angle = reach.Within(std::atan2(rel.b, rel.a), "a rotation");
    float sx = std::sqrt(rel.a * rel.a + rel.b * rel.b);
    float sy = std::sqrt(rel.c * rel.c + rel.d * rel.d);
    // Phrased as "not greater than zero" so that NaN counts as a bad size too.
    bool badSize = shape.kind == Collider2D::Shape::Kind::Box
                       ? !(shape.size.x > 0 && shape.size.y > 0)
                       : !(shape.radius > 0);
    if (badSize && !c.warnedSize_) {
      Log::Warning(c.TypeName() + ": the size must be positive; a tiny shape is used", &c);
      c.warnedSize_ = true;
    }
    auto size = [&reach](float half) {
      return reach.Clamp(half, kSmallestHalfSize, kWorldReach, kSmallestHalfSize, "a size");
    };
    // A box 2 wide at scale 3 gets a half width of 2 * 0.5 * 3 = 3, and a width of 0 gets the
    // floor of 0.0025.
    want.halfSize = {size(std::max(shape.size.x * 0.5f * sx, kSmallestHalfSize)),
                     size(std::max(shape.size.y * 0.5f * sy, kSmallestHalfSize))};
    // A circle stays round under uneven scale by taking the larger axis: radius 0.5 at scale (2,
    // 3) becomes 1.5.
    want.radius = size(std::max(shape.radius * std::max(sx, sy), kSmallestHalfSize));
    want.isTrigger = c.isTrigger;
    want.density = reach.Clamp(c.density, 0, kWorldReach, 0, "a density");
    want.friction = reach.Clamp(c.friction, 0, kWorldReach, 0, "a friction");
    want.bounciness = reach.Clamp(c.bounciness, 0, kWorldReach, 0, "a bounciness");
    return want;
  }

  // Only a collider without a body is placed by its own object.
  static OwnPose OwnPoseOf(const Collider2D& c, const Rigidbody2D* rb, WorldReach& reach) {
    const Transform& t = c.object().transform();
    OwnPose pose{t.position().xy(), t.rotationZ(), b2Vec2(0, 0), 0};
    // With a Rigidbody2D the placed pose stays zero and goes unused.
    if (!rb) {
      pose.placed = ToB2(reach.Within(pose.position, "a position"));
      pose.angle = reach.Within(pose.rotation, "a rotation") * kDegToRad;
    }
    return pose;
  }

  // Moves to another body (or loses its body): rebuilt from scratch.
  static void Detach(b2World& world, Collider2D& c) {
    // The body left behind loses a shape, so its mass must be worked out again.
    if (auto* old = ResolveAs<Rigidbody2D>(c.built_.rigidbody)) old->massDirty_ = true;
    if (c.ownBody_)
      world.DestroyBody(c.ownBody_);
    else
      c.fixture_->GetBody()->DestroyFixture(c.fixture_);
    // built_ can keep its old values, because BuildFixture overwrites them straight after.
    c.fixture_ = nullptr;
    c.ownBody_ = nullptr;
  }

  // The casts rely on want.kind matching the shape passed in. BoxCollider2D and CircleCollider2D
  // each report one fixed kind, so a fixture's shape never has to change type.
  static void SetShape(b2Shape* s, const Collider2D::Built& want) {
    if (want.kind == Collider2D::Shape::Kind::Box) {
      static_cast<b2PolygonShape*>(s)->SetAsBox(want.halfSize.x, want.halfSize.y, ToB2(want.center),
                                                want.angle);
    } else {
      auto* circle = static_cast<b2CircleShape*>(s);
      circle->m_p = ToB2(want.center);
      circle->m_radius = want.radius;
    }
  }

  static void BuildFixture(b2World& world, Collider2D& c, Rigidbody2D* rb,
                           const Collider2D::Built& want, const OwnPose& pose) {
    b2Body* body = nullptr;
    if (rb) {
      // Already made, because Sync handles all the bodies before the first collider.
      body = rb->body_;
      rb->massDirty_ = true;
    } else {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = pose.placed;
      def.angle = pose.angle;
      def.userData.pointer = Pack(c.object().handle());
      body = c.ownBody_ = world.CreateBody(&def);
      c.seenPosition_ = pose.position;
      c.seenRotation_ = pose.rotation;
    }
    // Box2D clones the shape when the fixture is created, so these may live on the stack.
    b2PolygonShape box;
    b2CircleShape circle;
    b2Shape* s = want.kind == Collider2D::Shape::Kind::Box ? static_cast<b2Shape*>(&box)
                                                           : static_cast<b2Shape*>(&circle);
    SetShape(s, want);
    b2FixtureDef def;
    def.shape = s;
    def.isSensor = want.isTrigger;
    def.density = want.density;
    def.friction = want.friction;
    def.restitution = want.bounciness;
    def.userData.pointer = Pack(c.handle());
    c.fixture_ = body->CreateFixture(&def);
    c.built_ = want;
    WakeWithNeighbours(body);
  }

  static void UpdateFixture(Collider2D& c, Rigidbody2D* rb, const Collider2D::Built& want) {
    b2Fixture* f = c.fixture_;
    b2Body* body = f->GetBody();
    Collider2D::Built& had = c.built_;
    bool reshaped = !(had.center == want.center) || had.angle != want.angle ||
                    !(had.halfSize == want.halfSize) || had.radius != want.radius;
    if (reshaped) {
      // Changed in place, so a contact that still touches goes on without
      // ending and beginning again.
      SetShape(f->GetShape(), want);
      body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the bounds
      WakeWithNeighbours(body);
      // The new area changes the mass and its centre, which the last stage of Sync then renews.
      if (rb) rb->massDirty_ = true;
    }
    if (had.isTrigger != want.isTrigger) {
      f->SetSensor(want.isTrigger);
      WakeWithNeighbours(body);
    }
    if (had.density != want.density) {
      f->SetDensity(want.density);
      // Box2D does not update the body's mass when a density changes, so it is marked here.
      if (rb) rb->massDirty_ = true;
    }
    // Contacts that already exist keep the friction and restitution worked out when they were
    // made; the new values count for later ones.
    if (had.friction != want.friction) f->SetFriction(want.friction);
    if (had.bounciness != want.bounciness) f->SetRestitution(want.bounciness);
    had = want;
  }

  // The body's mass: measured from its shapes, or the set one spread over them.
  static void Mass(Rigidbody2D& rb) {
    rb.massDirty_ = false;
    b2Body* body = rb.body_;
    rb.appliedAutoMass_ = rb.useAutoMass;
    body->ResetMassData();
    // Static and kinematic bodies have no mass in Box2D, so the component's mass field is left as
    // it was set.
    if (body->GetType() != b2_dynamicBody) return;
    if (rb.useAutoMass) {
      rb.mass = body->GetMass();
      rb.appliedMass_ = rb.mass;
      return;
    }
    // Keeps the value as set, not the one put in its place below, or a mass of 0 would differ and
    // be applied anew at every sync.
    rb.appliedMass_ = rb.mass;
    float wanted = WorldReach(rb, rb.warnedReach_).Within(rb.mass, "a mass");
    if (!(wanted > 0)) {
      if (!rb.warnedMass_)
        Log::Warning("Rigidbody2D: the mass must be positive; 0.0001 is used", &rb);
      rb.warnedMass_ = true;
      wanted = 1e-4f;
    }
    SpreadMass(*body, wanted);
  }

  // Spreads the set mass over the shapes in proportion to their own masses.
  static void SpreadMass(b2Body& body, float wanted) {
    // The inertias are about the body's origin, so they add up directly and scale with the mass.
    // With shapes of mass 1 at x = 0 and mass 3 at x = 4 and a wanted mass of 8, the centre is 12
    // / 4 = 3 and the summed inertia is doubled.
    float shapesMass = 0, shapesInertia = 0;
    b2Vec2 weighted(0, 0);
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
      if (f->GetDensity() <= 0) continue;
      b2MassData md;
      f->GetMassData(&md);
      shapesMass += md.mass;
      shapesInertia += md.I;
      weighted += md.mass * md.center;
    }
    b2MassData data;
    data.mass = wanted;
    if (shapesMass > 0) {
      data.center = (1.0f / shapesMass) * weighted;
      data.I = shapesInertia * (wanted / shapesMass);
    } else {
      // No shape to measure: the inertia of a disc one unit across.
      data.center.SetZero();
      // Half the mass times the radius squared, with a radius of 0.5, gives 0.125 times the mass.
      data.I = wanted * 0.125f;
    }
    body.SetMassData(&data);
  }
};

void PhysicsWorld::Sync() {
  Impl& m = *impl_;
  // Walks a copy, because a handle that no longer resolves is erased from the list on the way. The
  // collider loop does the same; the mass loop erases nothing and needs no copy.
  for (Handle h : std::vector<Handle>(m.rigidbodies)) {
    if (auto* rb = ResolveAs<Rigidbody2D>(h))
      SyncSteps::Body(m.world, *rb);
    else
      std::erase(m.rigidbodies, h);
  }
  for (Handle h : std::vector<Handle>(m.colliders)) {
    if (auto* c = ResolveAs<Collider2D>(h))
      SyncSteps::Collider(m.world, *c);
    else
      std::erase(m.colliders, h);
  }
  for (Handle h : m.rigidbodies)
    if (auto* rb = ResolveAs<Rigidbody2D>(h); rb && rb->body_ && rb->massDirty_)
      SyncSteps::Mass(*rb);
}

// --- The step -------------------------------------------------------------------

void PhysicsWorld::PhysicsStep(float seconds) {
  // Also turns away NaN, which a plain "seconds <= 0" would let through.
  if (!(seconds > 0)) return;
  Impl& m = *impl_;
  Sync();
  // Eight velocity and three position iterations.
  m.world.Step(seconds, 8, 3);

  // Bodies move their objects.
  for (Handle h : std::vector<Handle>(m.rigidbodies)) {
    auto* rb = ResolveAs<Rigidbody2D>(h);
    if (!rb || !rb->body_ || rb->body_->GetType() == b2_staticBody) continue;
    Vec2 p = FromB2(rb->body_->GetPosition());
    float angle = rb->body_->GetAngle();
    // A body that stayed put does not touch its object, so rounding between radians and degrees
    // cannot creep into a resting pose.
    if (p == rb->writtenPosition_ && angle == rb->writtenAngle_) continue;
    Transform& t = rb->transform();
    t.SetPosition({p.x, p.y, t.position().z});
    if (angle != rb->writtenAngle_) t.SetRotationZ(angle * kRadToDeg);
    rb->writtenPosition_ = p;
    rb->writtenAngle_ = angle;
    // Read back through the transform instead of copied from p, so any rounding there is not
    // mistaken for a move by code at the next sync.
    rb->seenPosition_ = t.position().xy();
    rb->seenRotation_ = t.rotationZ();
  }

  // What touching pairs look like after the step (copied: handlers may
  // destroy the contacts).
  std::map<PairKey, PairData> after;
  for (b2Contact* c = m.world.GetContactList(); c; c = c->GetNext()) {
    // Box2D keeps a contact as soon as the bounds of two shapes overlap, so many listed contacts
    // are not touching.
    if (!c->IsTouching()) continue;
    bool swapped = false;
    PairKey key = KeyOf(c, swapped);
    after[key] = ReadContact(c, swapped);
  }

  std::vector<ContactEvent> batch;
  // Handlers may destroy fixtures, which records more events. Those land in the emptied list and
  // wait for the next step instead of growing the batch being walked.
  batch.swap(m.events);
  std::set<PairKey> begunNow;
  // Makes a test that is asked again before each call, since the handler before it may have ended
  // the pair or taken a collider out of the world.
  auto pairValid = [this](PairKey key) {
    return [this, key] {
      if (!impl_->touching.contains(key)) return false;
      auto* a = ResolveAs<Collider2D>(key.a);
      auto* b = ResolveAs<Collider2D>(key.b);
      return a && b && a->inWorld_ && b->inWorld_;
    };
  };
  for (const ContactEvent& e : batch) {
    auto* a = ResolveAs<Collider2D>(e.key.a);
    auto* b = ResolveAs<Collider2D>(e.key.b);
    if (e.begin) {
      // The event was recorded earlier, and a handler run since then may have removed either
      // collider.
      if (m.touching.contains(e.key) || !a || !b || !a->inWorld_ || !b->inWorld_) continue;
      // A counts as told before its handlers run, B only when its turn comes. If A's handler
      // switches B off, Remove sends A the end; if it switches A off, B hears neither begin nor
      // end.
      m.touching[e.key] = {e.trigger, true, false};
      begunNow.insert(e.key);
      auto valid = pairValid(e.key);
      auto tellB = [&] {
        if (!valid()) return false;
        m.touching[e.key].toldB = true;
        return true;
      };
      if (e.trigger) {
        SendTrigger(*a, *b, valid, &ContactListener2D::OnTriggerEnter);
        if (tellB()) SendTrigger(*b, *a, valid, &ContactListener2D::OnTriggerEnter);
      } else {
        SendCollision(*a, *b, e.data, true, valid, &ContactListener2D::OnCollisionBegin);
        if (tellB())
          SendCollision(*b, *a, e.data, false, valid, &ContactListener2D::OnCollisionBegin);
      }
    } else {
      auto it = m.touching.find(e.key);
      // Remove has already ended this pair, or its begin was never delivered.
      if (it == m.touching.end()) continue;
      Impl::Touch touch = it->second;
      // Taken out before the handlers run, so one that removes a collider does not make Remove
      // send this end again.
      m.touching.erase(it);
      if (!a || !b) continue;
      Handle ha = e.key.a, hb = e.key.b;
      // Asks only that both colliders still exist. The pair has left the map, so the test from
      // pairValid would always refuse.
      auto valid = [ha, hb] { return ResolveAs<Collider2D>(ha) && ResolveAs<Collider2D>(hb); };
      if (touch.trigger) {
        if (touch.toldA) SendTrigger(*a, *b, valid, &ContactListener2D::OnTriggerExit);
        if (touch.toldB && valid()) SendTrigger(*b, *a, valid, &ContactListener2D::OnTriggerExit);
      } else {
        PairData d = CurrentVelocities(*a, *b);
        if (touch.toldA) SendCollision(*a, *b, d, true, valid, &ContactListener2D::OnCollisionEnd);
        if (touch.toldB && valid())
          SendCollision(*b, *a, d, false, valid, &ContactListener2D::OnCollisionEnd);
      }
    }
  }

  // Pairs that go on touching.
  std::vector<std::pair<PairKey, Impl::Touch>> staying(m.touching.begin(), m.touching.end());
  // Walks a copy, as handlers may erase pairs from the map; valid() then skips those that are
  // gone.
  for (const auto& [key, touch] : staying) {
    if (begunNow.contains(key)) continue;
    bool trigger = touch.trigger;
    auto valid = pairValid(key);
    if (!valid()) continue;
    auto* a = ResolveAs<Collider2D>(key.a);
    auto* b = ResolveAs<Collider2D>(key.b);
    if (trigger) {
      SendTrigger(*a, *b, valid, &ContactListener2D::OnTriggerStay);
      if (valid()) SendTrigger(*b, *a, valid, &ContactListener2D::OnTriggerStay);
    } else {
      // Without a reading taken after the step, the collision goes out with the current velocities
      // and no points.
      auto found = after.find(key);
      PairData d = found != after.end() ? found->second : CurrentVelocities(*a, *b);
      SendCollision(*a, *b, d, true, valid, &ContactListener2D::OnCollisionStay);
      if (valid()) SendCollision(*b, *a, d, false, valid, &ContactListener2D::OnCollisionStay);
    }
  }
}

// --- Queries --------------------------------------------------------------------

namespace {

class RayCollector : public b2RayCastCallback {
 public:
  explicit RayCollector(bool triggers) : triggers_(triggers) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    // For Box2D, -1 means to ignore this fixture and carry on with the ray unchanged.
    if (fixture->IsSensor() && !triggers_) return -1;
    // The distance stays 0 here and is filled in by RaycastAll, which knows the ray's length.
    if (Collider2D* c = ColliderOf(fixture))
      hits.push_back({c, FromB2(point), FromB2(normal), 0, fraction});
    return 1;  // keep going without shortening the ray: every hit is wanted
  }
  std::vector<RaycastHit2D> hits;

 private:
  bool triggers_;
};

class AreaCollector : public b2QueryCallback {
 public:
  explicit AreaCollector(std::function<bool(b2Fixture*)> accept) : accept_(std::move(accept)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    // Box2D's query compares padded bounds only, so accept has to make the exact test.
    if (accept_(fixture))
      if (Collider2D* c = ColliderOf(fixture)) found.push_back(c);
    return true;
  }
  std::vector<Collider2D*> found;

 private:
  std::function<bool(b2Fixture*)> accept_;
};

// Nothing lies beyond the world's reach (every body is placed within it), and
// Box2D asserts on a query it cannot compute.
bool InReach(Vec2 v) {
  return std::fabs(v.x) <= kWorldReach && std::fabs(v.y) <= kWorldReach;  // false for NaN
}

}  // namespace

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point) {
  // Brings in objects moved since the last step, so the answer fits the scene as it is now.
  Sync();
  if (!InReach(point)) return {};
  b2Vec2 p = ToB2(point);
  b2AABB box;
  // The query takes an area, so the point gets a tiny box around it; TestPoint then decides.
  box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
  bool triggers = queriesHitTriggers_;
  AreaCollector collect(
      [&](b2Fixture* f) { return (triggers || !f->IsSensor()) && f->TestPoint(p); });
  impl_->world.QueryAABB(&collect, box);
  return collect.found;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius) {
  Sync();
  // A negative or NaN radius finds nothing, while a radius of 0 is allowed.
  if (!(radius >= 0) || !InReach(center)) return {};
  // Keeps an endless radius from giving endless bounds; twice the reach is the width of the world
  // along one axis.
  radius = std::min(radius, 2 * kWorldReach);
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform at(ToB2(center), b2Rot(0));
  b2AABB box;
  box.lowerBound = ToB2(center) - b2Vec2(radius, radius);
  box.upperBound = ToB2(center) + b2Vec2(radius, radius);
  bool triggers = queriesHitTriggers_;
  AreaCollector collect([&](b2Fixture* f) {
    // Drops shapes that meet just the corners of the square bounds and not the circle itself.
    return (triggers || !f->IsSensor()) &&
           b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform());
  });
  impl_->world.QueryAABB(&collect, box);
  return collect.found;
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance) {
  std::vector<RaycastHit2D> hits;
  Vec2 d = direction.Normalized();
  if (d == Vec2{} || !InReach(d) || !(distance >= 0) || !InReach(origin))
    return hits;  // also rejects NaN
  float length = std::min(distance, kFarAway);
  // Box2D does not report a shape the ray starts in, so those are found by a point test and put
  // first. This call also runs the Sync that the ray cast below depends on.
  for (Collider2D* c : OverlapPointAll(origin)) hits.push_back({c, origin, -d, 0, 0});
  // Box2D asserts on a ray without length, so a distance of 0 gives just the colliders at the
  // origin.
  if (length <= 0) return hits;
  RayCollector collect(queriesHitTriggers_);
  impl_->world.RayCast(&collect, ToB2(origin), ToB2(origin + d * length));
  // Box2D reports hits in the order of its tree, not by distance.
  std::stable_sort(
      collect.hits.begin(), collect.hits.end(),
      [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.fraction < y.fraction; });
  for (RaycastHit2D& h : collect.hits) {
    // Keeps the entry at distance 0 when the ray reports the same collider again.
    bool inside = std::any_of(hits.begin(), hits.end(),
                              [&](const RaycastHit2D& o) { return o.collider == h.collider; });
    if (inside) continue;
    // The fraction from Box2D refers to the shortened ray. For a distance of 20000 the ray is
    // 10000 long, so a hit at 0.5 lies at 5000 and its fraction becomes 0.25.
    h.distance = h.fraction * length;
    h.fraction = std::isfinite(distance) ? h.distance / distance : 0;
    hits.push_back(h);
  }
  return hits;
}

// Runs no Sync, so it answers for the fixture as last placed, and gives false while none has been
// built.
bool PhysicsWorld::TestPoint(const Collider2D& collider, Vec2 point) const {
  return collider.fixture_ && collider.fixture_->TestPoint(ToB2(point));
}

}  // namespace engine
