/*
 * Reads the kept full-screen choice, and turns an F11 press into a window switch.
 */
#include "engine/platform/sdl/full_screen_key.h"

#include <SDL.h>

#include "engine/platform/sdl/sdl_window.h"
#include "engine/prefs/preferences.h"

namespace engine {

bool FullScreenChosen() {
  return Preferences::GetInt(kFullScreenPreference, 0) != 0;
}

bool HandleFullScreenKey(const SDL_Event& event, SdlWindow& window) {
  if (event.type != SDL_KEYDOWN || event.key.keysym.sym != SDLK_F11) return false;
  // A held key repeats; one press is one switch.
  if (event.key.repeat != 0) return true;
  bool wanted = !window.fullscreen();
  // Stored only once the switch has succeeded, so a refused one leaves the earlier choice in
  // place.
  if (window.SetFullscreen(wanted)) Preferences::SetInt(kFullScreenPreference, wanted ? 1 : 0);
  return true;
}

}  // namespace engine
