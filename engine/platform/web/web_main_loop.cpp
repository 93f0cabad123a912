// The reader's main loop in a browser page: the page calls a frame at each
// of its refreshes, and a refresh with nothing due (no input, no timer, no
// motion) runs no frame, as the desktop loop would sleep through it. Where
// the page has no threads, the pictures prepared ahead are rasterised after
// a frame, while the page would otherwise wait for its next refresh.
#include <SDL.h>
#include <emscripten.h>

#include "engine/core/log.h"
#include "engine/platform/sdl/frame_pacing.h"
#include "engine/platform/sdl/full_screen_key.h"
#include "engine/platform/sdl/sdl_events.h"
#include "engine/platform/sdl/sdl_main_loop.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/platform/web/web_page.h"
#include "engine/platform/web/web_probe.h"
#include "engine/render/render_service.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/input.h"

namespace engine {

namespace {

// The share of a refresh given to pictures prepared ahead when no frame is due.
constexpr double kRasterSecondsBetweenFrames = 0.008;

struct PageLoop {
  Runtime* runtime = nullptr;
  SdlWindow* window = nullptr;
  int maxFrames = -1;
  int frames = 0;
  FramePacing pacing;
  uint64_t frameStart = 0;
  double wait = 0;
  bool lastFrameDrew = true;
};

double SecondsSince(uint64_t start) {
  return static_cast<double>(SDL_GetPerformanceCounter() - start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void Stop(PageLoop& loop) {
  SDL_StopTextInput();
  emscripten_cancel_main_loop();
  loop.runtime->Shutdown();
  WebPage::Stopped();
}

void Refresh(void* data) {
  PageLoop& loop = *static_cast<PageLoop*>(data);
  bool input = false, quit = false;
  SDL_Event event;
  RenderService* render = RenderService::Current();
  while (SDL_PollEvent(&event)) {
    input = true;
    loop.window->HandleEvent(event);
    if (HandleFullScreenKey(event, *loop.window)) continue;
    // Upright, the story stands still behind the turn picture: only the
    // window's own events count.
    if (render && render->upright())
      quit = event.type == SDL_QUIT || quit;
    else
      quit = FeedSdlEvent(event, *loop.window) || quit;
  }
  if (quit || loop.runtime->quitRequested()) return Stop(loop);
  if (render && render->upright()) {
    // The turn picture is drawn as a frame draws: a scene's first frames
    // leave their pictures to be rasterised apart and uploaded as they come.
    render->textures().RasterizeQueued(kRasterSecondsBetweenFrames);
    uint64_t drawnBefore = render->framesDrawn();
    render->Render();
    if (render->framesDrawn() != drawnBefore) WebPage::FrameDrawn();
    loop.frameStart = SDL_GetPerformanceCounter();
    loop.lastFrameDrew = false;
    return;
  }
  double elapsed = SecondsSince(loop.frameStart);
  if (!input && elapsed < loop.wait) {
    // Nothing due in this refresh: the time goes to the pictures prepared ahead.
    if (render) render->textures().RasterizeQueued(kRasterSecondsBetweenFrames);
    return;
  }
  loop.frameStart = SDL_GetPerformanceCounter();
  uint64_t drawnBefore = render ? render->framesDrawn() : 0;
  loop.runtime->Frame(CountedFrameSeconds(elapsed, loop.wait, loop.pacing));
  loop.lastFrameDrew = render && render->framesDrawn() != drawnBefore;
  if (loop.lastFrameDrew) WebPage::FrameDrawn();
  if (loop.maxFrames >= 0 && ++loop.frames >= loop.maxFrames) return Stop(loop);
  Input::BeginFrame();
  FrameState state{loop.runtime->NextWake(), loop.lastFrameDrew, Input::GetPointer(), 0};
  loop.wait = FrameWaitSeconds(state, loop.pacing);
  // What is left of this refresh, less a margin, goes to the pictures prepared ahead.
  double left = 0.6 * loop.pacing.displayPeriod - SecondsSince(loop.frameStart);
  if (render && left > 0) render->textures().RasterizeQueued(left);
}

}  // namespace

void RunWindowLoop(Runtime& runtime, SdlWindow& window, int maxFrames) {
  // Lives as long as the page: this call does not return, and the frames
  // that the page calls use it.
  static PageLoop loop;
  loop.runtime = &runtime;
  loop.window = &window;
  loop.maxFrames = maxFrames;
  loop.pacing.displayPeriod = window.displayPeriod();
  loop.frameStart = SDL_GetPerformanceCounter();
  Log::Info(RasterWorker::ThreadsUsed() ? "Pictures are rasterised on a worker thread"
                                        : "Pictures are rasterised between frames");
  if (RenderService* render = RenderService::Current()) WebProbe::Attach(runtime, *render);
  SDL_StartTextInput();
  Input::BeginFrame();
  // 0: at the page's own refresh; true: this call ends here, the frames go on.
  emscripten_set_main_loop_arg(Refresh, &loop, 0, true);
}

}  // namespace engine
