#include "app/window_trace.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/process_usage.h"
#include "engine/core/log.h"
#include "engine/render/text_graphic.h"
#include "engine/ui/input.h"

namespace app {
namespace {

struct Probe {
  int x = 0, y = 0, w = 0, h = 0;
  int r = 0, g = 0, b = 0;
};

bool ParseProbe(const char* text, Probe& probe) {
  return text &&
         std::sscanf(text, "%d,%d,%d,%d,%d,%d,%d", &probe.x, &probe.y, &probe.w, &probe.h, &probe.r,
                     &probe.g, &probe.b) == 7 &&
         probe.w > 0 && probe.h > 0;
}

class WindowTrace {
 public:
  WindowTrace(engine::Runtime& runtime, engine::RenderService& render, std::ofstream out)
      : runtime_(runtime), render_(render), out_(std::move(out)) {
    hasProbe_ = ParseProbe(std::getenv("STORYBOOK_PROBE"), probe_);
    if (const char* grab = std::getenv("STORYBOOK_FRAME_GRAB")) grabDir_ = grab;
    start_ = SDL_GetPerformanceCounter();
    connection_ = render.beforePresent.Connect([this] { OnFrame(); });
  }
  ~WindowTrace() { render_.beforePresent.Disconnect(connection_); }

 private:
  int LettersShown() const {
    int letters = 0;
    for (engine::TextGraphic* text : runtime_.FindAll<engine::TextGraphic>()) {
      int count = text->characterCount();
      letters +=
          text->maxVisibleCharacters >= 0 ? std::min(count, text->maxVisibleCharacters) : count;
    }
    return letters;
  }

  // Pixels of the probe's colour inside its box; the frame is kept when asked.
  int CountProbe(long frame) {
    SDL_Surface* shot = render_.ReadDrawnPixels();
    if (!shot) return -1;
    int count = 0;
    const auto* pixels = static_cast<const Uint8*>(shot->pixels);
    for (int y = std::max(0, probe_.y); y < std::min(shot->h, probe_.y + probe_.h); ++y)
      for (int x = std::max(0, probe_.x); x < std::min(shot->w, probe_.x + probe_.w); ++x) {
        const Uint8* p = pixels + y * shot->pitch + 4 * x;
        if (p[0] == probe_.r && p[1] == probe_.g && p[2] == probe_.b) ++count;
      }
    bool held = engine::Input::GetPointer();
    if (held) lastHeldFrame_ = frame;
    // The frames of a page settling after release are kept too.
    bool settling = lastHeldFrame_ >= 0 && frame - lastHeldFrame_ <= kSettleFrames;
    if (!grabDir_.empty() && (count > 0 || held || settling || frame % 30 == 0)) {
      std::string name = (grabDir_ / ("frame_" + std::to_string(frame) + ".png")).string();
      IMG_SavePNG(shot, name.c_str());
    }
    SDL_FreeSurface(shot);
    return count;
  }

  void OnFrame() {
    double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start_) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
    long frame = frames_++;
    int probe = hasProbe_ ? CountProbe(frame) : 0;
    ProcessUsage usage = ReadProcessUsage();
    const engine::RenderService::FrameCost& cost = render_.lastFrameCost();
    out_ << seconds << ' ' << frame << ' ' << LettersShown() << ' '
         << (engine::Input::GetPointer() ? 1 : 0) << ' ' << probe << ' ' << usage.cpuSeconds << ' '
         << usage.wakeUps << ' ' << usage.residentMiB << ' ' << cost.screensFilled << ' '
         << cost.geometryCalls << '\n';
    out_.flush();
  }

  engine::Runtime& runtime_;
  engine::RenderService& render_;
  std::ofstream out_;
  Probe probe_;
  bool hasProbe_ = false;
  std::filesystem::path grabDir_;
  uint64_t start_ = 0;
  long frames_ = 0;
  long lastHeldFrame_ = -1;
  static constexpr long kSettleFrames = 40;
  engine::Signal<>::Id connection_{};
};

}  // namespace

std::shared_ptr<void> StartWindowTrace(engine::Runtime& runtime, engine::RenderService& render) {
  const char* file = std::getenv("STORYBOOK_WINDOW_TRACE");
  if (!file || !*file) return nullptr;
  std::ofstream out(file, std::ios::trunc);
  if (!out) {
    engine::Log::Error(std::string("Could not write the window trace ") + file);
    return nullptr;
  }
  return std::make_shared<WindowTrace>(runtime, render, std::move(out));
}

}  // namespace app
