// The drawing types the window is tested with; the script runner's tests
// build their scenes in code.
#include "tests/support/registered_types.h"

#include "engine/render/register_render_types.h"

void testsupport::RegisterTypes() { engine::RegisterRenderTypes(); }
