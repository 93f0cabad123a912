#include "game/core/register_core_types.h"

namespace Storybook {
void RegisterCoreTypes(engine::Registry& registry) { (void)registry; }
}  // namespace Storybook
