/*
 * Describes the box collider to content: the fields shared by colliders plus its size.
 */
#include "engine/physics/box_collider2d.h"

#include "engine/content/registry.h"

namespace engine {

void BoxCollider2D::Describe(ComponentType<BoxCollider2D>& type) {
  type.Name("BoxCollider2D").Inherits<Collider2D>().Field("size", &BoxCollider2D::size);
}

}  // namespace engine
