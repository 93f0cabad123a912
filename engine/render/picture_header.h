#pragma once
// The size a picture file declares, read from its header before anything is
// decoded, so that a file declaring a huge picture is refused instead of
// taking the memory (and time) to decode it.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Width and height in pixels as the file declares them.
struct DeclaredSize {
  double width = 0;
  double height = 0;
};

/// Largest side and area a picture may declare; the app's pictures are far smaller.
inline constexpr double kMaxPictureSide = 8192;
inline constexpr double kMaxPicturePixels = 4096.0 * 4096.0;

/// Most dashes a dashed element of an SVG may be cut into (the app's have a
/// few hundred at most; twenty thousand take the rasteriser a third of a second).
inline constexpr double kMaxPictureDashes = 20000;

/// A PNG's size from its header (nullopt when the bytes are not a PNG header).
[[nodiscard]] std::optional<DeclaredSize> PngSize(std::string_view bytes);
/// An SVG's natural size in pixels as the rasteriser reads it from the root
/// element: width and height in px, pt, pc, mm, cm or in (at 96 dots per
/// inch), a side left out, zero or in another unit (em, ex, a percentage)
/// taken from the viewBox. Nothing when a side has no positive size.
[[nodiscard]] std::optional<DeclaredSize> SvgSize(std::string_view bytes);

/// Largest raster a picture is drawn at, each side and in all (the declared
/// bounds: a picture is never rasterised larger than it may declare).
[[nodiscard]] bool RasterFits(double width, double height);

/// Why the picture must not be decoded, or nullopt when it may be: too large
/// a declared size, no declared size, a format other than PNG and SVG, a
/// PNG cut short (a chunk past the end of the file, or no end chunk), or an
/// SVG whose dashed lines would be cut into more dashes than drawing allows.
[[nodiscard]] std::optional<std::string> PictureHeaderProblem(std::string_view bytes, bool isSvg);

}  // namespace engine
