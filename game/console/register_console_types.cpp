#include "game/console/register_console_types.h"

#include "engine/ui/register_ui_types.h"
#include "game/console/qz_cheat_controller.h"

namespace Storybook {

void RegisterConsoleTypes(engine::Registry& registry) {
  // The console's field is an input field; its type must be known to content.
  engine::RegisterUiTypes();
  registry.Add<QZ_CheatController>();
}

}  // namespace Storybook
