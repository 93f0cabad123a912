#include "engine/platform/sdl/frame_pacing.h"

#include <algorithm>
#include <cmath>

namespace engine {

double FrameWaitSeconds(const FrameState& state, const FramePacing& pacing) {
  // Everything is measured from the last frame's start, the moment its clock
  // stood at. A frame never starts sooner than one display period after the
  // last one, even when presenting does not wait for the display.
  double next = pacing.displayPeriod;
  if (!state.wake.everyFrame && !state.lastFrameDrew && !state.pointerHeld)
    next = std::max(next, std::min(state.wake.inSeconds, pacing.restSeconds));
  return std::max(0.0, next - state.sinceFrameStart);
}

int WaitMilliseconds(double seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<int>(std::ceil(std::min(seconds, 3600.0) * 1000.0));
}

double CountedFrameSeconds(double elapsed, double plannedWait, const FramePacing& pacing) {
  return std::clamp(elapsed, 0.0, std::max(0.0, plannedWait) + pacing.stallSeconds);
}

}  // namespace engine
