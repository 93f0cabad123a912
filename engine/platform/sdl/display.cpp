/*
 * Looks for the X11 or Wayland environment variable, without connecting.
 */
#include "engine/platform/sdl/display.h"

#include <cstdlib>

namespace engine {

bool DisplayAvailable() {
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace engine
