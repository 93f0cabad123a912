// The physics types.
#include "tests/support/registered_types.h"

#include "engine/physics/register_physics_types.h"

// Leaves the registration of types to the engine's own physics registration function.
void testsupport::RegisterTypes() {
  engine::RegisterPhysicsTypes();
}
