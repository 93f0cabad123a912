#pragma once
// Registers the language enumeration and the localisation and start-up
// components with the content registry. Safe to call more than once.
#include "engine/content/registry.h"

namespace Storybook {
void RegisterLocalisationTypes(engine::Registry& registry = engine::Registry::Instance());
}  // namespace Storybook
