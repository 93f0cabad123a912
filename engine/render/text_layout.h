#pragma once
// Lays a parsed text out in a rectangle: lines filled word by word (a word
// longer than a line is cut between letters), explicit line breaks, line
// spacing and alignment. Everything is in screen pixels at the size the text
// is finally drawn, so glyphs are rasterised at their real size.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/rich_text_parser.h"
#include "engine/render/text_style.h"

namespace engine {

/// Font metrics and text widths in pixels, for styles whose size is already
/// in pixels. Fonts give the real answers; tests may give simple ones.
class TextMeasurer {
 public:
  struct Metrics {
    float ascent = 0;      ///< Above the baseline.
    float descent = 0;     ///< Below the baseline (positive).
    float lineHeight = 0;  ///< From one baseline to the next at line spacing 1.
  };
  virtual ~TextMeasurer() = default;
  [[nodiscard]] virtual Metrics FontMetrics(const TextStyle& style) const = 0;
  /// The advance of a single-line text.
  [[nodiscard]] virtual float Width(std::string_view text, const TextStyle& style) const = 0;
  /// Width over height of a sprite; nothing when the sheet or sprite is unknown
  /// (such a sprite takes no room).
  [[nodiscard]] virtual std::optional<float> SpriteAspect(const std::string& sheet,
                                                          const std::string& sprite) const;
};

struct LayoutSettings {
  float width = 0;   ///< Rectangle width in pixels (wrapping off when not positive).
  float height = 0;  ///< Rectangle height in pixels.
  float scale = 1;   ///< Pixels per canvas unit; style sizes are multiplied by it.
  TextAlignment alignment = TextAlignment::TopLeft;
  float lineSpacing = 1;  ///< Multiplies the distance between baselines.
  bool wordWrap = true;
  /// Characters drawn (negative: all). The lines are those of the whole text,
  /// so revealing letters one by one never moves the ones already shown.
  int maxVisibleCharacters = -1;
  bool operator==(const LayoutSettings&) const = default;
};

/// A stretch of one style on one line. Positions are pixels from the
/// rectangle's top-left corner, y growing downward.
struct LaidRun {
  std::string text;
  TextStyle style;  ///< Size in whole pixels.
  float x = 0;
  float y = 0;  ///< Top of the font's box (baseline − ascent).
  float width = 0;
  float height = 0;  ///< Ascent + descent.
  int firstCharacter = 0;
  int line = 0;
};

struct LaidSprite {
  std::string sheet;
  std::string sprite;
  TextStyle style;  ///< Size in whole pixels.
  float x = 0, y = 0, width = 0, height = 0;
  int character = 0;
  int line = 0;
};

struct LaidLine {
  float x = 0;       ///< Left end after alignment.
  float y = 0;       ///< Top.
  float width = 0;   ///< Without trailing spaces.
  float height = 0;  ///< Ascent + descent.
  float baseline = 0;
  /// Its first character (a line break belongs to the line it ends).
  int firstCharacter = 0;
};

struct TextLayout {
  std::vector<LaidLine> lines;
  std::vector<LaidRun> runs;  ///< Only the visible characters.
  std::vector<LaidSprite> sprites;
  float width = 0;   ///< Widest line.
  float height = 0;  ///< From the first line's top to the last line's bottom.
};

/// Lays the text out; never fails (an empty text gives no lines).
[[nodiscard]] TextLayout LayOutText(const ParsedText& text, const LayoutSettings& settings,
                                    const TextMeasurer& measurer);

/// A style size in whole pixels at a scale (at least 1).
[[nodiscard]] float PixelSize(float size, float scale);

}  // namespace engine
