/*
 * Declares the one call that registers the core types.
 */
#pragma once
#include "engine/content/registry.h"

namespace Storybook {
void RegisterCoreTypes(engine::Registry& registry);
}
