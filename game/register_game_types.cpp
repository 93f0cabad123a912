#include "game/register_game_types.h"

#include "engine/content/registry.h"
#include "game/core/register_core_types.h"

namespace Storybook {

void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Registry& registry = engine::Registry::Instance();
  RegisterCoreTypes(registry);
}

}  // namespace Storybook
