#pragma once
// Where a picture's pixels show: the box around every pixel that is not
// fully transparent. Background and parallax pictures are often mostly empty
// sky or air; drawing only this part of them saves the rasteriser filling
// pixels that cannot change anything. And where they hide what lies below
// them: the rows without a clear pixel (the lower part of a far hill).
struct SDL_Surface;

namespace engine {

/// A box of pixels from a surface's top left.
struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
  [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelBox&) const = default;
};

/// The smallest box holding every pixel with some alpha (RGBA32 surfaces;
/// the whole surface for other formats); empty when every pixel is clear.
[[nodiscard]] PixelBox InkBox(const SDL_Surface* surface);

/// Rows of a box of pixels, counted from the box's top.
struct RowRun {
  int first = 0, count = 0;
};
/// The longest run of the box's rows in which every pixel of the box is
/// fully opaque (RGBA32 surfaces; none for other formats).
[[nodiscard]] RowRun OpaqueRows(const SDL_Surface* surface, const PixelBox& box);

/// A picture filling its whole rectangle comes out of the rasteriser with
/// its outermost row or column only partly covered where its shape does not
/// meet the pixel grid exactly. When every pixel inside that outer ring is
/// fully opaque, the ring takes the colours just inside it and the surface
/// is opaque: true then (RGBA32 surfaces; false, unchanged, otherwise).
bool FillEdgeFringe(SDL_Surface* surface);

}  // namespace engine
