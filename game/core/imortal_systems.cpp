/*
 * Describes the persistent marker component by name alone, with no fields or operations.
 */
#include "game/core/imortal_systems.h"

#include "engine/content/registry.h"

namespace Storybook {

void _ImortalSystems::Describe(engine::ComponentType<_ImortalSystems>& type) {
  type.Name("_ImortalSystems");
}

}  // namespace Storybook
