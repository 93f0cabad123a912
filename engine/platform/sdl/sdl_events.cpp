/*
 * Translates SDL events one at a time into Input calls, with the window first turning positions
 * into screen pixels. Two file-wide variables carry the touch state between events: a finger going
 * down claims the pointer, its motion and release are matched by id, and its release lets the
 * mouse act again. Only SDL_QUIT makes the result true.
 */
#include "engine/platform/sdl/sdl_events.h"

#include <SDL.h>

#include "engine/platform/sdl/sdl_window.h"
#include "engine/ui/input.h"

namespace engine {

namespace {

// The finger that acts as the pointer; 0 when the mouse does.
SDL_FingerID pointerFinger = 0;
// Decides whether a finger owns the pointer; pointerFinger keeps its last id after a release.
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

// SDL can repeat a touch as mouse events marked SDL_TOUCH_MOUSEID; leaving those out keeps one
// touch from feeding the pointer twice.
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
      // A flipped wheel reports the opposite sign, so a flipped y of -1 is fed as 1.
      Input::FeedWheel(static_cast<float>(
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y));
      break;
    case SDL_MOUSEMOTION:
      // Motion carries no press of its own, so the pointer state Input already holds is fed again
      // with the new position.
      if (FromRealMouse(event.motion.which) && !fingerHolds)
        Input::FeedPointer(window.WindowToScreen(static_cast<float>(event.motion.x),
                                                 static_cast<float>(event.motion.y)),
                           Input::GetPointer());
      break;
    case SDL_FINGERDOWN:
      // A second finger is ignored until the first lifts, and does not take over then without a
      // new touch.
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

}  // namespace engine
