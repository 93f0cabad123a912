#pragma once
// Turns a label's text into spans of one style each. With tags on it reads
// <b> <i> <color=...> <size=...> <sprite="SHEET" name="NAME"> <br> and their
// closing forms; anything else that looks like a tag, and a tag cut short at
// the end of the text, stays as it is written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/text_style.h"

namespace engine {

/// One stretch of a parsed text.
struct TextSpan {
  enum class Kind { Text, Sprite, LineBreak };
  Kind kind = Kind::Text;
  std::string text;    ///< Text: well-formed UTF-8 without line breaks.
  TextStyle style;     ///< Text and sprites (a sprite is as tall as a line of this size).
  std::string sheet;   ///< Sprite: the sprite sheet's name (under sprite_sheets/).
  std::string sprite;  ///< Sprite: the sprite's name in the sheet.
  bool operator==(const TextSpan&) const = default;
};

struct ParsedText {
  std::vector<TextSpan> spans;
  /// The letters and line breaks without tags and sprites.
  std::string plainText;
  /// Characters as the layout counts them: each code point of the letters,
  /// each line break and each sprite.
  int characterCount = 0;
};

/// Parses a text; with `tags` false every character is a letter. Never fails:
/// malformed UTF-8 becomes U+FFFD and a sequence cut short at the end is dropped.
[[nodiscard]] ParsedText ParseText(std::string_view text, const TextStyle& base, bool tags);

/// The colour a tag value names: "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a
/// colour name (red, green, blue, yellow, white, black, orange, purple, ...).
[[nodiscard]] std::optional<Color> ColorFromTagValue(std::string_view value);

}  // namespace engine
