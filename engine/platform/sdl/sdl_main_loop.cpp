#include "engine/platform/sdl/sdl_main_loop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/sdl/frame_pacing.h"
#include "engine/platform/sdl/full_screen_key.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/render/render_service.h"
#include "engine/ui/input.h"

namespace engine {

namespace {

// How long an upright window sleeps between looks at its events.
constexpr int kUprightWaitMs = 250;

// The finger that acts as the pointer; 0 when the mouse does.
SDL_FingerID pointerFinger = 0;
bool fingerHolds = false;

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
      return Key::Return;
    case SDLK_KP_ENTER:
      return Key::KeypadEnter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's back key
      return Key::Escape;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    default:
      return Key::Other;
  }
}

bool FromRealMouse(uint32_t which) {
  return which != SDL_TOUCH_MOUSEID;
}

}  // namespace

bool FeedSdlEvent(const SDL_Event& event, const SdlWindow& window) {
  switch (event.type) {
    case SDL_QUIT:
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && FromRealMouse(event.button.which) &&
          !fingerHolds)
        Input::FeedPointer(window.WindowToScreen(static_cast<float>(event.button.x),
                                                 static_cast<float>(event.button.y)),
                           event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      Input::FeedWheel(static_cast<float>(
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y));
      break;
    case SDL_MOUSEMOTION:
      if (FromRealMouse(event.motion.which) && !fingerHolds)
        Input::FeedPointer(window.WindowToScreen(static_cast<float>(event.motion.x),
                                                 static_cast<float>(event.motion.y)),
                           Input::GetPointer());
      break;
    case SDL_FINGERDOWN:
      if (!fingerHolds) {
        fingerHolds = true;
        pointerFinger = event.tfinger.fingerId;
        Input::FeedPointer(window.TouchToScreen(event.tfinger.x, event.tfinger.y), true);
      }
      break;
    case SDL_FINGERMOTION:
      if (fingerHolds && event.tfinger.fingerId == pointerFinger)
        Input::FeedPointer(window.TouchToScreen(event.tfinger.x, event.tfinger.y), true);
      break;
    case SDL_FINGERUP:
      if (fingerHolds && event.tfinger.fingerId == pointerFinger) {
        fingerHolds = false;
        Input::FeedPointer(window.TouchToScreen(event.tfinger.x, event.tfinger.y), false);
      }
      break;
    case SDL_KEYDOWN:
      Input::FeedKeyDown(KeyOf(event.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      Input::FeedText(event.text.text);
      break;
    default:
      break;
  }
  return false;
}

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
      render->DrawChanges();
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
