// The browser's back button as the app's back key: the page keeps one history
// entry of its own in front (engine/platform/web/page/page.js), and going
// back from it arrives here as a press and release of a phone's back key, the
// same events a phone's own key gives.
#include <SDL.h>
#include <emscripten.h>

namespace {

void PushBackKey(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  event.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&event);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void storybook_back() {
  PushBackKey(SDL_KEYDOWN);
  PushBackKey(SDL_KEYUP);
}
