/*
 * Reads the alpha bytes of a surface to find where a picture shows and where it is solid, and can
 * turn a nearly opaque picture opaque. InkBox and OpaqueRows only read; FillEdgeFringe writes into
 * the surface, so a box or run taken before it may no longer match.
 */
#include "engine/render/ink_box.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

PixelBox InkBox(const SDL_Surface* surface) {
  if (!surface) return {};
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) return {0, 0, surface->w, surface->h};
  const auto* pixels = static_cast<const Uint8*>(surface->pixels);
  // Steps by pitch, in bytes, since a row may be padded beyond 4 * w.
  auto row = [&](int y) { return pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch; };
  auto inked = [&](int y, int x) { return row(y)[4 * x + 3] != 0; };
  int left = surface->w, right = -1, top = -1, bottom = -1;
  for (int y = 0; y < surface->h; ++y) {
    int x = 0;
    while (x < surface->w && !inked(y, x)) ++x;
    if (x == surface->w) continue;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, x);
    // Only what lies right of the widest reach so far is left to look at.
    for (int r = surface->w - 1; r > right; --r)
      if (inked(y, r)) {
        right = r;
        break;
      }
  }
  if (top < 0) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

RowRun OpaqueRows(const SDL_Surface* surface, const PixelBox& box) {
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32 || box.empty()) return {};
  const auto* pixels = static_cast<const Uint8*>(surface->pixels);
  RowRun best, run;
  for (int y = 0; y < box.height; ++y) {
    const Uint8* row = pixels + static_cast<std::ptrdiff_t>(box.y + y) * surface->pitch + 4 * box.x;
    int x = 0;
    while (x < box.width && row[4 * x + 3] == 255) ++x;
    if (x < box.width) {
      // Restarts just below the failing row: row 1 failing gives {2, 0}, then opaque rows 2 and 3
      // make it {2, 2}.
      run = {y + 1, 0};
      continue;
    }
    // Strictly longer, so the topmost of equal runs is kept.
    if (++run.count > best.count) best = run;
  }
  return best;
}

bool FillEdgeFringe(SDL_Surface* surface) {
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return false;
  const int w = surface->w, h = surface->h;
  if (w < 3 || h < 3) return false;
  auto* pixels = static_cast<Uint8*>(surface->pixels);
  auto at = [&](int x, int y) {
    return pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch + 4 * x;
  };
  // Checks the whole inside before the first write, so a false result leaves the surface
  // untouched.
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x)
      if (at(x, y)[3] != 255) return false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; x += (y == 0 || y == h - 1) ? 1 : w - 1) {
      Uint8* edge = at(x, y);
      if (edge[3] == 255) continue;
      // Clamping picks the nearest inside pixel; corner (0, 0) copies (1, 1).
      const Uint8* inside = at(std::clamp(x, 1, w - 2), std::clamp(y, 1, h - 2));
      std::copy(inside, inside + 4, edge);
    }
  return true;
}

}  // namespace engine
