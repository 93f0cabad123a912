#pragma once
// A window frame's pixels read back before it is shown, for the checks that
// look at what a reader saw (the window trace counts a colour and keeps
// frames as PNG files).
#include <cstdint>
#include <filesystem>

#include "engine/render/screen_box.h"

struct SDL_Surface;

namespace engine {

class RenderService;

class DrawnFrame {
 public:
  /// Reads what `render` has drawn so far (inside beforePresent); an empty
  /// frame when the pixels cannot be read.
  explicit DrawnFrame(RenderService& render);
  ~DrawnFrame();
  DrawnFrame(const DrawnFrame&) = delete;
  DrawnFrame& operator=(const DrawnFrame&) = delete;

  [[nodiscard]] bool empty() const { return pixels_ == nullptr; }
  /// Pixels of exactly this colour inside `box` (pixels from the top left;
  /// the part outside the frame counts nothing).
  [[nodiscard]] int CountColour(const ScreenBox& box, uint8_t r, uint8_t g, uint8_t b) const;
  /// Writes the frame as a PNG; false when that fails (or the frame is empty).
  bool SavePng(const std::filesystem::path& file) const;

 private:
  SDL_Surface* pixels_ = nullptr;
};

}  // namespace engine
