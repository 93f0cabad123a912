// The interface types (with the drawing, text and physics types they stand on).
#include "tests/support/registered_types.h"

#include "engine/ui/register_ui_types.h"

void testsupport::RegisterTypes() {
  engine::RegisterUiTypes();
}
