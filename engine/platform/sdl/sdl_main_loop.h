#pragma once
// The reader's main loop: events become input, real time drives the frames,
// and the loop sleeps while nothing on screen changes.
#include "engine/core/runtime.h"

namespace engine {

class SdlWindow;

/// Runs frames until the window closes or the runtime asks to quit.
/// `maxFrames` < 0 runs without a limit. In a browser page it hands the
/// frames to the page's refresh and does not return.
void RunWindowLoop(Runtime& runtime, SdlWindow& window, int maxFrames = -1);

}  // namespace engine
