/*
 * Changes the colour of a drawn element, either from a text or component by component. The
 * component forms read the current colour first and write all four values back in one SetColor
 * call.
 */
#include "game/core/extensions/graphic_ext.h"

#include "engine/render/rich_text_parser.h"

namespace Extensions {

void _Graphic::_SetColor(engine::Graphic& graphic, const std::string& HasTagColorHex) {
  if (std::optional<engine::Color> parsed = engine::ColorFromTagValue(HasTagColorHex))
    graphic.SetColor(*parsed);
}

void _Graphic::_SetColor(engine::Graphic& graphic, std::optional<float> r, std::optional<float> g,
                         std::optional<float> b, std::optional<float> a) {
  const engine::Color now = graphic.color();
  // From (1, 1, 1, 1) with only a = 0.5 given, the result is (1, 1, 1, 0.5).
  graphic.SetColor({r.value_or(now.r), g.value_or(now.g), b.value_or(now.b), a.value_or(now.a)});
}

void _Graphic::_SumColor(engine::Graphic& graphic, std::optional<float> r, std::optional<float> g,
                         std::optional<float> b, std::optional<float> a) {
  const engine::Color now = graphic.color();
  // Negative amounts darken or fade: alpha 0.75 with a = -0.25 becomes 0.5.
  graphic.SetColor(
      {now.r + r.value_or(0), now.g + g.value_or(0), now.b + b.value_or(0), now.a + a.value_or(0)});
}

}  // namespace Extensions
