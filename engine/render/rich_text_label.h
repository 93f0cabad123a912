#pragma once
// A text label that understands the rich-text tags the game writes (bold,
// italic, colour, size, sprites). This holds the text; drawing it belongs to
// the renderer.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RichTextLabel : public Component {
 public:
  [[nodiscard]] const std::string& text() const { return text_; }
  /// Replaces the text (tags included); drawers redraw on the next frame.
  void SetText(std::string text);
  [[nodiscard]] Color color() const { return color_; }
  void SetColor(Color color);

  // Reflected fields.
  std::string text_;
  Color color_{0, 0, 0, 1};
  float fontSize = 36;
};

}  // namespace engine
