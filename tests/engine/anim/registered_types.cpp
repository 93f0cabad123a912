// The animation types and the drawing types they animate.
#include "tests/support/registered_types.h"

#include "engine/anim/register_anim_types.h"
#include "engine/render/register_render_types.h"

void testsupport::RegisterTypes() {
  engine::RegisterRenderTypes();
  engine::RegisterAnimTypes();
}
