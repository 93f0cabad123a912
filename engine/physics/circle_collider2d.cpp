/*
 * Describes the circle collider to content: the fields shared by colliders plus its own radius.
 */
#include "engine/physics/circle_collider2d.h"

#include "engine/content/registry.h"

namespace engine {

void CircleCollider2D::Describe(ComponentType<CircleCollider2D>& type) {
  type.Name("CircleCollider2D").Inherits<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

}  // namespace engine
