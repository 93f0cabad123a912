#include "engine/platform/sdl/sdl_main_loop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/sdl/frame_pacing.h"
#include "engine/platform/sdl/full_screen_key.h"
#include "engine/platform/sdl/sdl_events.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/render/render_service.h"
#include "engine/ui/input.h"

namespace engine {

namespace {

// How long an upright window sleeps between looks at its events.
constexpr int kUprightWaitMs = 250;

}  // namespace

void RunWindowLoop(Runtime& runtime, SdlWindow& window, int maxFrames) {
  SDL_StartTextInput();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  auto secondsSince = [frequency](uint64_t start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
  };
  FramePacing pacing;
  pacing.displayPeriod = window.displayPeriod();
  uint64_t frameStart = SDL_GetPerformanceCounter();
  bool quit = false;
  bool lastFrameDrew = true;
  for (int frame = 0; !quit && !runtime.quitRequested() && (maxFrames < 0 || frame < maxFrames);
       ++frame) {
    Input::BeginFrame();
    RenderService* render = RenderService::Current();
    FrameState state{runtime.NextWake(), lastFrameDrew, Input::GetPointer(),
                     secondsSince(frameStart)};
    double wait = FrameWaitSeconds(state, pacing);
    // Sleep until input or until the next frame is due, whichever comes first.
    SDL_Event event;
    bool upright = render && render->upright();
    // Upright, the story stands still behind the turn picture: no timers are
    // due, and only the window's own events count.
    int waitMs = upright ? kUprightWaitMs : WaitMilliseconds(wait);
    auto handle = [&](const SDL_Event& e) {
      window.HandleEvent(e);
      if (HandleFullScreenKey(e, window)) return;
      if (render && render->upright())
        quit = e.type == SDL_QUIT || quit;
      else
        quit = FeedSdlEvent(e, window) || quit;
    };
    if (waitMs > 0 && SDL_WaitEventTimeout(&event, waitMs)) handle(event);
    while (SDL_PollEvent(&event)) handle(event);
    uint64_t now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - frameStart) / frequency;
    frameStart = now;
    if (render && render->upright()) {
      // As a frame draws: the pictures a scene's first frames left out (the
      // turn picture among them) are uploaded as they arrive.
      render->Render();
      lastFrameDrew = false;
      continue;
    }
    uint64_t drawnBefore = render ? render->framesDrawn() : 0;
    runtime.Frame(CountedFrameSeconds(elapsed, wait, pacing));
    lastFrameDrew = render && render->framesDrawn() != drawnBefore;
  }
  SDL_StopTextInput();
}

}  // namespace engine
