#include "engine/platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/render/render_service.h"

namespace engine {
namespace {

// Mesa's software rasteriser (the GL of a machine without a graphics chip,
// and of Xvfb) starts a thread per core and wakes every one of them for each
// batch of drawing: thousands of wake-ups a second while a game moves, for
// no more frames. Two keep every game at the display's pace in a 1280 x 720
// window, now that hidden layers are left out; a larger window gets one more
// for each 1280 x 720 worth of pixels, up to four (bench/window_pace.md).
// Only that rasteriser reads the setting, when its GL context is made (by
// the renderer, after the window); a setting of the reader's own wins.
constexpr double kPixelsPerThreadPair = 1280.0 * 720.0;
constexpr unsigned kFewestRasteriserThreads = 2, kMostRasteriserThreads = 4;

void ChooseSoftwareRasteriserThreads(SDL_Window* window) {
  if (std::getenv("LP_NUM_THREADS")) return;
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  const double pixels = static_cast<double>(width) * static_cast<double>(height);
  auto wanted = static_cast<unsigned>(std::ceil(2.0 * pixels / kPixelsPerThreadPair));
  unsigned threads = std::clamp(wanted, kFewestRasteriserThreads, kMostRasteriserThreads);
  threads = std::clamp(std::thread::hardware_concurrency(), 1u, threads);
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options) {
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("Could not start the video system: ") + SDL_GetError());
    return nullptr;
  }
  w->ownsVideo_ = true;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // A phone's back key reaches the app as a key instead of closing it.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI |
                 (options.resizable ? static_cast<Uint32>(SDL_WINDOW_RESIZABLE) : 0u) |
                 (options.fullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
  w->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       std::max(1, options.width), std::max(1, options.height), flags);
  if (!w->window_) {
    Log::Error(std::string("Could not open the window: ") + SDL_GetError());
    return nullptr;
  }
  ChooseSoftwareRasteriserThreads(w->window_);
  Uint32 vsync = options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
  if (!options.forceSoftware)
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (w->renderer_) {
    w->accelerated_ = true;
  } else {
    if (!options.forceSoftware)
      Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!w->renderer_) {
    Log::Error(std::string("Could not make a renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  Log::Info("Window renderer: " + w->rendererName());
  return w;
}

// The renderer draws into the window and the window needs the video system, hence this order.
SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlWindow::rendererName() const {
  SDL_RendererInfo info;
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return {};
  return info.name;
}

Vec2 SdlWindow::outputSize() const {
  // The window's own pixels: the renderer's output size would be the kept
  // frame's while that is the render target, so a resize would go unseen and
  // the old frame would be stretched over the new shape.
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// A 144 Hz display gives about 0.0069 s. SDL reports 0 for an unknown rate, which falls outside 24
// to 500 and yields 1/60, as do other implausible rates.
double SdlWindow::displayPeriod() const {
  SDL_DisplayMode mode;
  int display = window_ ? SDL_GetWindowDisplayIndex(window_) : -1;
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate >= 24 &&
      mode.refresh_rate <= 500)
    return 1.0 / mode.refresh_rate;
  return 1.0 / 60.0;
}

bool SdlWindow::fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlWindow::SetFullscreen(bool on) {
  if (!window_) return false;
  // The desktop's own resolution: no mode switch, and the frame keeps its shape.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("Could not change to or from full screen: ") + SDL_GetError());
    return false;
  }
  SyncSize();
  if (service_) service_->RequestRedraw();
  return true;
}

// The caller owns the service while the window keeps a plain pointer. If the service goes first,
// call Attach with null before handling more events, or they would reach a destroyed object.
std::unique_ptr<RenderService> SdlWindow::CreateRenderService() {
  Vec2 size = outputSize();
  auto service = std::make_unique<RenderService>(renderer_, static_cast<int>(size.x),
                                                 static_cast<int>(size.y));
  service_ = service.get();
  return service;
}

void SdlWindow::Attach(RenderService* service) {
  service_ = service;
  SyncSize();
}

void SdlWindow::SyncSize() {
  if (!service_) return;
  Vec2 size = outputSize();
  service_->SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

// Renderer resets are tested first because they are not window events and would fail the window id
// check below.
bool SdlWindow::HandleEvent(const SDL_Event& event) {
  // Some drivers drop the pixels of render targets (the kept frame) on a reset.
  if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    if (service_) service_->RequestRedraw();
    return true;
  }
  if (event.type != SDL_WINDOWEVENT || !window_ ||
      event.window.windowID != SDL_GetWindowID(window_))
    return false;
  switch (event.window.event) {
    // SDL can send both events for one resize; the second just sets the same size again.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      SyncSize();
      if (service_) service_->RequestRedraw();
      return true;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      if (service_) service_->RequestRedraw();
      return true;
    default:
      return true;
  }
}

// Window units differ from pixels on high-density screens. With a 1280x720 window and 2560x1440
// output, (100, 50) scales to (200, 100) and flips to (200, 1340). A window without a size uses a
// scale of 1.
Vec2 SdlWindow::WindowToScreen(float x, float y) const {
  int ww = 0, wh = 0;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  Vec2 out = outputSize();
  float sx = ww > 0 ? out.x / static_cast<float>(ww) : 1.0f;
  float sy = wh > 0 ? out.y / static_cast<float>(wh) : 1.0f;
  return {x * sx, out.y - y * sy};
}

// Touches are fractions, so the output size alone scales them: (0.5, 0.25) on 2560x1440 gives
// (1280, 1080).
Vec2 SdlWindow::TouchToScreen(float x, float y) const {
  Vec2 out = outputSize();
  return {x * out.x, out.y - y * out.y};
}

}  // namespace engine
