#pragma once
// The look of a stretch of text and where a label puts its text in its
// rectangle.
#include <optional>

#include "engine/core/math.h"

namespace engine {

/// Bold, italic, size and an optional own colour (without one, the text takes
/// the label's colour when it is drawn, so fades and colour changes need no
/// new layout).
struct TextStyle {
  bool bold = false;
  bool italic = false;
  float size = 36;  ///< Em size in canvas units (reference pixels).
  std::optional<Color> color;
  bool operator==(const TextStyle&) const = default;
};

/// Where the lines sit in the label's rectangle: vertical × horizontal.
enum class TextAlignment {
  TopLeft,
  TopCenter,
  TopRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

[[nodiscard]] inline HorizontalAlignment HorizontalOf(TextAlignment a) {
  return static_cast<HorizontalAlignment>(static_cast<int>(a) % 3);
}
[[nodiscard]] inline VerticalAlignment VerticalOf(TextAlignment a) {
  return static_cast<VerticalAlignment>(static_cast<int>(a) / 3);
}
[[nodiscard]] inline TextAlignment AlignmentOf(VerticalAlignment v, HorizontalAlignment h) {
  return static_cast<TextAlignment>(static_cast<int>(v) * 3 + static_cast<int>(h));
}

}  // namespace engine
