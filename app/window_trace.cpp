/*
 * Writes one line of measurements for each frame about to be presented, and can keep chosen frames
 * as pictures. StartWindowTrace reads the environment and opens the file; the recorder it returns
 * hooks itself to the render service's signal, and OnFrame then gathers the numbers until the
 * recorder is destroyed. Its references mean that the runtime and the render service must outlive
 * it.
 */
#include "app/window_trace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/process_usage.h"
#include "engine/core/log.h"
#include "engine/platform/sdl/drawn_frame.h"
#include "engine/render/text_graphic.h"
#include "engine/ui/input.h"

namespace app {
namespace {

struct Probe {
  int x = 0, y = 0, w = 0, h = 0;
  int r = 0, g = 0, b = 0;
};

bool InByteRange(int value) {
  return value >= 0 && value <= 255;
}

// All seven numbers are needed, with a box that isn't empty: "10,20,30,40,255,0,0" counts pure red
// from (10,20) to (40,60). On failure `probe` may be partly filled, so use it only after true.
bool ParseProbe(const char* text, Probe& probe) {
  return text &&
         std::sscanf(text, "%d,%d,%d,%d,%d,%d,%d", &probe.x, &probe.y, &probe.w, &probe.h, &probe.r,
                     &probe.g, &probe.b) == 7 &&
         probe.w > 0 && probe.h > 0 && InByteRange(probe.r) && InByteRange(probe.g) &&
         InByteRange(probe.b);
}

class WindowTrace {
 public:
  WindowTrace(engine::Runtime& runtime, engine::RenderService& render, std::ofstream out)
      : runtime_(runtime), render_(render), out_(std::move(out)) {
    hasProbe_ = ParseProbe(std::getenv("STORYBOOK_PROBE"), probe_);
    if (const char* grab = std::getenv("STORYBOOK_FRAME_GRAB")) grabDir_ = grab;
    connection_ = render.beforePresent.Connect([this] { OnFrame(); });
  }
  // The signal's callback holds `this`, so it must be disconnected before the object goes.
  ~WindowTrace() { render_.beforePresent.Disconnect(connection_); }

 private:
  int LettersShown() const {
    int letters = 0;
    for (engine::TextGraphic* text : runtime_.FindAll<engine::TextGraphic>()) {
      // A negative limit means the whole text shows. With 12 characters, a limit of 5 counts 5 and
      // a limit of 20 counts 12.
      int count = text->characterCount();
      letters +=
          text->maxVisibleCharacters >= 0 ? std::min(count, text->maxVisibleCharacters) : count;
    }
    return letters;
  }

  // Pixels of the probe's colour inside its box; the frame is kept when asked.
  int CountProbe(long frame) {
    engine::DrawnFrame shot(render_);
    // -1 tells a frame that could not be read from one without a matching pixel, which gives 0.
    if (shot.empty()) return -1;
    int count = shot.CountColour({probe_.x, probe_.y, probe_.x + probe_.w, probe_.y + probe_.h},
                                 static_cast<uint8_t>(probe_.r), static_cast<uint8_t>(probe_.g),
                                 static_cast<uint8_t>(probe_.b));
    bool held = engine::Input::GetPointer();
    if (held) lastHeldFrame_ = frame;
    // The frames of a page settling after release are kept too.
    bool settling = lastHeldFrame_ >= 0 && frame - lastHeldFrame_ <= kSettleFrames;
    // With the pointer last held on frame 100, frames up to 140 are kept.
    if (!grabDir_.empty() && (count > 0 || held || settling || frame % 30 == 0))
      shot.SavePng(grabDir_ / ("frame_" + std::to_string(frame) + ".png"));
    return count;
  }

  void OnFrame() {
    double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    long frame = frames_++;
    // Pictures are saved inside CountProbe, so without a valid probe none are kept and the column
    // reads 0.
    int probe = hasProbe_ ? CountProbe(frame) : 0;
    ProcessUsage usage = ReadProcessUsage();
    const engine::RenderService::FrameCost& cost = render_.lastFrameCost();
    out_ << seconds << ' ' << frame << ' ' << LettersShown() << ' '
         << (engine::Input::GetPointer() ? 1 : 0) << ' ' << probe << ' ' << usage.cpuSeconds << ' '
         << usage.wakeUps << ' ' << usage.residentMiB << ' ' << cost.screensFilled << ' '
         << cost.geometryCalls << '\n';
    // Flushed on every frame, so the lines so far are in the file even if the program is stopped
    // abruptly.
    out_.flush();
  }

  engine::Runtime& runtime_;
  engine::RenderService& render_;
  std::ofstream out_;
  Probe probe_;
  bool hasProbe_ = false;
  std::filesystem::path grabDir_;
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
  long frames_ = 0;
  // -1 until the first press, so the opening frames don't count as settling.
  long lastHeldFrame_ = -1;
  static constexpr long kSettleFrames = 40;
  engine::Signal<>::Id connection_{};
};

}  // namespace

// An unset or empty variable means no record. A file that cannot be opened is logged and also
// gives null, so the window runs on without a trace.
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
