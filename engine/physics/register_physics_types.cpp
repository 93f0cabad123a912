/*
 * Makes the names of the body types and the physics components known to the shared content
 * registry, with the enum entered ahead of the body component whose bodyType field uses it.
 */
#include "engine/physics/register_physics_types.h"

#include "engine/content/registry.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

void RegisterPhysicsTypes() {
  Registry& reg = Registry::Instance();
  reg.Enum<BodyType2D>("BodyType2D", {{"Dynamic", BodyType2D::Dynamic},
                                      {"Kinematic", BodyType2D::Kinematic},
                                      {"Static", BodyType2D::Static}});
  reg.Add<Rigidbody2D, Collider2D, BoxCollider2D, CircleCollider2D>();
}

}  // namespace engine
