#pragma once
// SDL's events as the frame's input, the same on every platform.
union SDL_Event;

namespace engine {

class SdlWindow;

/// Turns one SDL event into the frame's input (pointer, keys, typed text);
/// the first finger down is the pointer and the mouse is ignored while a
/// finger holds it. Returns true when the event asked the app to quit.
bool FeedSdlEvent(const SDL_Event& event, const SdlWindow& window);

}  // namespace engine
