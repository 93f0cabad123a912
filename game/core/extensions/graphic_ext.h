#pragma once
// Colour shortcuts over a drawn interface element; an absent component keeps
// the element's current value, so `_SetColor(g, {}, {}, {}, 0.5f)` fades only.
#include <optional>
#include <string>

#include "engine/render/graphic.h"

namespace Extensions {

class _Graphic {
 public:
  _Graphic() = delete;

  // Sets the colour an HTML-style text names ("#RRGGBB", "#RRGGBBAA", "#RGB",
  // "#RGBA" or a colour name); an unreadable text changes nothing, silently.
  static void _SetColor(engine::Graphic& graphic, const std::string& HasTagColorHex);
  // Sets each given component; absent ones keep their current value.
  static void _SetColor(engine::Graphic& graphic, std::optional<float> r = std::nullopt,
                        std::optional<float> g = std::nullopt,
                        std::optional<float> b = std::nullopt,
                        std::optional<float> a = std::nullopt);
  // Adds the given values to the components (absent counts as 0), unclamped.
  static void _SumColor(engine::Graphic& graphic, std::optional<float> r = std::nullopt,
                        std::optional<float> g = std::nullopt,
                        std::optional<float> b = std::nullopt,
                        std::optional<float> a = std::nullopt);
};

}  // namespace Extensions
