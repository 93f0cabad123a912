#pragma once
// The reader's window: a resizable SDL window with SDL's accelerated renderer
// (the software renderer when no accelerated one is available). It turns
// window events into the render service's screen size and pointer positions
// into screen pixels; the main loop in the application owns everything else.
#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class RenderService;

class SdlWindow {
 public:
  struct Options {
    std::string title = "Storybook";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    /// Cover the whole display (at its own resolution) instead of a window.
    bool fullscreen = false;
    /// Wait for the display's refresh when presenting.
    bool vsync = true;
    /// Refuse the accelerated renderer (for comparisons and broken drivers).
    bool forceSoftware = false;
  };

  /// Opens the window with a renderer; null after a logged message when SDL
  /// has no display or no renderer for it.
  [[nodiscard]] static std::unique_ptr<SdlWindow> Open(const Options& options);
  [[nodiscard]] static std::unique_ptr<SdlWindow> Open() { return Open(Options{}); }
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  [[nodiscard]] SDL_Window* window() const { return window_; }
  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
  /// The renderer's name ("opengl", "opengles2", "software", ...).
  [[nodiscard]] std::string rendererName() const;
  [[nodiscard]] bool accelerated() const { return accelerated_; }
  /// Drawable size in pixels (larger than the window size on high-density screens).
  [[nodiscard]] Vec2 outputSize() const;
  /// Seconds between the refreshes of the display showing the window (1/60
  /// when the display does not say).
  [[nodiscard]] double displayPeriod() const;

  [[nodiscard]] bool fullscreen() const;
  /// Covers the display, or goes back to the window it was; false (logged)
  /// when the display refuses.
  bool SetFullscreen(bool on);

  /// A render service drawing into this window; the window keeps its screen
  /// size in step with resizes. The window must outlive it.
  [[nodiscard]] std::unique_ptr<RenderService> CreateRenderService();
  /// Keeps an existing service in step with this window (null detaches).
  void Attach(RenderService* service);

  /// Handles the window's own events (resize, exposure, lost render targets); true when the event
  /// was one of them. Call it for every event the main loop polls.
  bool HandleEvent(const SDL_Event& event);
  /// A mouse position in window coordinates to screen pixels (origin bottom-left, y up).
  [[nodiscard]] Vec2 WindowToScreen(float x, float y) const;
  /// A touch position (0..1 of the window, y down) to screen pixels (y up).
  [[nodiscard]] Vec2 TouchToScreen(float x, float y) const;

 private:
  SdlWindow() = default;
  void SyncSize();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  RenderService* service_ = nullptr;
  bool accelerated_ = false;
  bool ownsVideo_ = false;
};

}  // namespace engine
