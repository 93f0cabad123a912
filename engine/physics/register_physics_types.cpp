#include "engine/physics/register_physics_types.h"

#include "engine/content/registry.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

template <class T>
void ColliderFields(TypeBuilder<T, Component>& type) {
  type.Field("isTrigger", &Collider2D::isTrigger)
      .Field("offset", &Collider2D::offset)
      .Field("density", &Collider2D::density)
      .Field("friction", &Collider2D::friction)
      .Field("bounciness", &Collider2D::bounciness);
}

}  // namespace

void RegisterPhysicsTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Registry& reg = Registry::Instance();
  reg.Enum<BodyType2D>("BodyType2D", {{"Dynamic", BodyType2D::Dynamic},
                                      {"Kinematic", BodyType2D::Kinematic},
                                      {"Static", BodyType2D::Static}});
  reg.Component<Rigidbody2D>("Rigidbody2D")
      .Field("bodyType", &Rigidbody2D::bodyType)
      .Field("mass", &Rigidbody2D::mass)
      .Field("useAutoMass", &Rigidbody2D::useAutoMass)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("linearDrag", &Rigidbody2D::linearDrag)
      .Field("angularDrag", &Rigidbody2D::angularDrag)
      .Field("freezeRotation", &Rigidbody2D::freezeRotation);
  auto box = reg.Component<BoxCollider2D>("BoxCollider2D");
  ColliderFields(box);
  box.Field("size", &BoxCollider2D::size);
  auto circle = reg.Component<CircleCollider2D>("CircleCollider2D");
  ColliderFields(circle);
  circle.Field("radius", &CircleCollider2D::radius);
}

}  // namespace engine
