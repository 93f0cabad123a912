#pragma once
// What the runner mini-game remembers about the player between sessions.
#include <cstdint>

namespace Storybook {

struct Runner_PlayerData {
  int32_t Folhas = 0;  // Leaves collected.
};

}  // namespace Storybook
