// Every type of the storybook, as the app registers them.
#include "tests/support/registered_types.h"

#include "game/register_game_types.h"

void testsupport::RegisterTypes() {
  Storybook::RegisterGameTypes();
}
