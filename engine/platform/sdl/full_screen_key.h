#pragma once
// Full screen or a window, the reader's choice: F11 switches, and the choice
// is kept in the preference store for the next start.
#include <string_view>

union SDL_Event;

namespace engine {

class SdlWindow;

/// The preference that keeps the choice (1: full screen, 0: a window).
inline constexpr std::string_view kFullScreenPreference = "FullScreen";

/// True when the reader last chose full screen.
[[nodiscard]] bool FullScreenChosen();

/// On F11 switches the window to or from full screen and keeps the choice;
/// true when the event was that key (it is then no input for the game).
bool HandleFullScreenKey(const SDL_Event& event, SdlWindow& window);

}  // namespace engine
