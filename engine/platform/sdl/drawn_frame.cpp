/*
 * Reads the drawn pixels back once, on construction, and answers colour counts and PNG saving from
 * that copy. The surface is freed with the object; when it is null, counts are 0 and saving fails.
 */
#include "engine/platform/sdl/drawn_frame.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/render_service.h"

namespace engine {

DrawnFrame::DrawnFrame(RenderService& render) : pixels_(render.ReadDrawnPixels()) {}

DrawnFrame::~DrawnFrame() {
  SDL_FreeSurface(pixels_);
}

int DrawnFrame::CountColour(const ScreenBox& box, uint8_t r, uint8_t g, uint8_t b) const {
  if (!pixels_) return 0;
  // ReadDrawnPixels gives RGBA32: the bytes are r, g, b, a on any machine.
  ScreenBox inside = box.ClampedTo(pixels_->w, pixels_->h);
  const auto* rows = static_cast<const uint8_t*>(pixels_->pixels);
  int count = 0;
  for (int y = inside.y0; y < inside.y1; ++y)
    for (int x = inside.x0; x < inside.x1; ++x) {
      // Rows are stepped by pitch, since a surface may pad them beyond 4 * w bytes. Alpha is not
      // compared.
      const uint8_t* p = rows + y * pixels_->pitch + 4 * x;
      if (p[0] == r && p[1] == g && p[2] == b) ++count;
    }
  return count;
}

bool DrawnFrame::SavePng(const std::filesystem::path& file) const {
  return pixels_ && IMG_SavePNG(pixels_, file.c_str()) == 0;
}

}  // namespace engine
