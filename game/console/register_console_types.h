#pragma once
// Registers the developer console's components with the content registry.
#include "engine/content/registry.h"

namespace Storybook {

void RegisterConsoleTypes(engine::Registry& registry);

}  // namespace Storybook
