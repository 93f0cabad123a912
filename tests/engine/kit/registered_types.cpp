// The kit's types and the animation types it plays.
#include "tests/support/registered_types.h"

#include "engine/anim/register_anim_types.h"
#include "engine/kit/register_kit_types.h"

void testsupport::RegisterTypes() {
  engine::RegisterKitTypes();
  engine::RegisterAnimTypes();
}
