#pragma once
// The reader's main loop: events become input, real time drives the frames,
// and the loop sleeps while nothing on screen changes.
#include "engine/core/runtime.h"

union SDL_Event;

namespace engine {

class SdlWindow;

/// Turns one SDL event into the frame's input (pointer, keys, typed text);
/// the first finger down is the pointer and the mouse is ignored while a
/// finger holds it. Returns true when the event asked the app to quit.
bool FeedSdlEvent(const SDL_Event& event, const SdlWindow& window);

/// Runs frames until the window closes or the runtime asks to quit.
/// `maxFrames` < 0 runs without a limit.
void RunWindowLoop(Runtime& runtime, SdlWindow& window, int maxFrames = -1);

}  // namespace engine
