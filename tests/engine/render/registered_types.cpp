// The drawing and text types.
#include "tests/support/registered_types.h"

#include "engine/render/text_types.h"

void testsupport::RegisterTypes() {
  engine::RegisterTextTypes();
}
