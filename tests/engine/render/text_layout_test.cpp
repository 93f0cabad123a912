// Laying text out in a rectangle: word wrap (words longer than a line are cut
// between letters), explicit breaks, alignment, line spacing, mixed sizes,
// inline sprites and revealing characters without moving the shown ones. A
// measurer with fixed widths keeps the expected positions exact.
#include <gtest/gtest.h>

#include "engine/render/text_layout.h"
#include "engine/render/text_utf8.h"

using namespace engine;

namespace {

/// Every letter half an em wide; ascent 0.8 em, descent 0.2 em, lines 1.2 em.
class FixedMeasurer : public TextMeasurer {
 public:
  Metrics FontMetrics(const TextStyle& style) const override {
    return {style.size * 0.8f, style.size * 0.2f, style.size * 1.2f};
  }
  float Width(std::string_view text, const TextStyle& style) const override {
    return static_cast<float>(utf8::Length(text)) * style.size * 0.5f;
  }
  std::optional<float> SpriteAspect(const std::string& sheet,
                                    const std::string& sprite) const override {
    if (sheet == "icons" && sprite == "wide") return 2.0f;
    return std::nullopt;
  }
};

TextLayout Lay(const std::string& text, LayoutSettings settings, float size = 20) {
  TextStyle base;
  base.size = size;
  return LayOutText(ParseText(text, base, true), settings, FixedMeasurer());
}

/// The text of each line, from its runs.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines(layout.lines.size());
  for (const LaidRun& run : layout.runs) lines[static_cast<std::size_t>(run.line)] += run.text;
  return lines;
}

LayoutSettings Box(float width, float height = 200, bool wrap = true) {
  LayoutSettings s;
  s.width = width;
  s.height = height;
  s.wordWrap = wrap;
  return s;
}

using Strings = std::vector<std::string>;

struct WrapCase {
  const char* text;
  float width;
  bool wrap;
  Strings lines;
};

TEST(TextLayout, WrapsWordsAtTheRectangleWidth) {
  // Size 20: every letter and space is 10 px wide.
  const WrapCase cases[] = {
      {"aaa bbb ccc", 75, true, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 70, true, {"aaa bbb", "ccc"}},
      {"aaa bbb ccc", 69, true, {"aaa", "bbb", "ccc"}},
      {"abcdefghij", 35, true, {"abc", "def", "ghi", "j"}},
      {"aa abcdefghij", 35, true, {"aa", "abc", "def", "ghi", "j"}},
      {"aaa      bbb", 40, true, {"aaa", "bbb"}},
      {"  indent", 200, true, {"  indent"}},
      {"a\n  b", 200, true, {"a", "  b"}},
      {"a\n\nb", 200, true, {"a", "", "b"}},
      {"a\n", 200, true, {"a", ""}},
      {"aaa bbb", 30, false, {"aaa bbb"}},
      {"aaa bbb", 0, true, {"aaa bbb"}},
      {"<b>He</b>llo world", 60, true, {"Hello", "world"}},
      {"ñandú ação", 55, true, {"ñandú", "ação"}},
      {"¿Qué? ¡Sí!", 50, true, {"¿Qué?", "¡Sí!"}},
  };
  for (const WrapCase& c : cases) {
    TextLayout layout = Lay(c.text, Box(c.width, 200, c.wrap));
    EXPECT_EQ(Lines(layout), c.lines) << "text: " << c.text << " width " << c.width;
    for (const LaidLine& line : layout.lines) {
      if (c.wrap && c.width > 0) {
        EXPECT_LE(line.width, c.width) << c.text;
      }
    }
  }
  EXPECT_TRUE(Lay("", Box(100)).lines.empty());
}

struct AlignCase {
  TextAlignment alignment;
  float x0, x1, y0;
};

TEST(TextLayout, AlignsEachLineInTheRectangle) {
  // "aaaa" is 40 px, "bb" 20 px; two lines of 24 px make 48 px in a 100 x 100 box.
  const AlignCase cases[] = {
      {TextAlignment::TopLeft, 0, 0, 0},         {TextAlignment::TopCenter, 30, 40, 0},
      {TextAlignment::TopRight, 60, 80, 0},      {TextAlignment::MiddleLeft, 0, 0, 26},
      {TextAlignment::MiddleCenter, 30, 40, 26}, {TextAlignment::BottomRight, 60, 80, 52},
      {TextAlignment::BottomLeft, 0, 0, 52},
  };
  for (const AlignCase& c : cases) {
    LayoutSettings s = Box(100, 100);
    s.alignment = c.alignment;
    TextLayout layout = Lay("aaaa\nbb", s);
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_EQ(layout.runs[0].x, c.x0) << static_cast<int>(c.alignment);
    EXPECT_EQ(layout.runs[1].x, c.x1) << static_cast<int>(c.alignment);
    EXPECT_EQ(layout.runs[0].y, c.y0) << static_cast<int>(c.alignment);
    EXPECT_EQ(layout.runs[1].y, c.y0 + 24) << static_cast<int>(c.alignment);
  }
  // Trailing spaces do not push a right-aligned line away from the edge.
  LayoutSettings s = Box(100, 100);
  s.alignment = TextAlignment::TopRight;
  EXPECT_EQ(Lay("ab   ", s).lines[0].x, 80);
}

TEST(TextLayout, LineSpacingAndMixedSizesSetTheLines) {
  LayoutSettings s = Box(300);
  s.lineSpacing = 1.5f;
  TextLayout spaced = Lay("a\nb", s);
  EXPECT_EQ(spaced.lines[1].y, 36);
  EXPECT_EQ(spaced.height, 36 + 24);

  // A larger letter raises the line: both share the baseline of the larger one.
  TextLayout mixed = Lay("a<size=40>B</size>c", Box(300));
  ASSERT_EQ(mixed.runs.size(), 3u);
  EXPECT_EQ(mixed.lines[0].baseline, 32);
  EXPECT_EQ(mixed.runs[0].y, 16);
  EXPECT_EQ(mixed.runs[1].y, 0);
  EXPECT_EQ(mixed.runs[1].x, 10);
  EXPECT_EQ(mixed.runs[2].x, 30);
  EXPECT_EQ(mixed.height, 48);
}

TEST(TextLayout, SizesGoToWholeScreenPixels) {
  LayoutSettings s = Box(400);
  s.scale = 1.5f;
  TextLayout layout = Lay("ab", s, 21);  // 31.5 px rounds to 32
  ASSERT_EQ(layout.runs.size(), 1u);
  EXPECT_EQ(layout.runs[0].style.size, 32);
  EXPECT_EQ(layout.runs[0].width, 32);
}

TEST(TextLayout, SpritesSitInlineAtLineHeight) {
  TextLayout layout = Lay("ab<sprite=\"icons\" name=\"wide\">c", Box(300));
  ASSERT_EQ(layout.sprites.size(), 1u);
  const LaidSprite& sprite = layout.sprites[0];
  EXPECT_EQ(sprite.height, 20) << "as tall as the font's box";
  EXPECT_EQ(sprite.width, 40);
  EXPECT_EQ(sprite.x, 20);
  EXPECT_EQ(sprite.y, 0);
  EXPECT_EQ(sprite.sheet, "icons");
  EXPECT_EQ(sprite.sprite, "wide");
  ASSERT_EQ(layout.runs.size(), 2u);
  EXPECT_EQ(layout.runs[1].x, 60);

  // A sprite that cannot be found takes no room.
  TextLayout missing = Lay("a<sprite=\"icons\" name=\"none\">b", Box(300));
  EXPECT_TRUE(missing.sprites.empty());
  EXPECT_EQ(missing.runs[1].x, 10);

  // A sprite wraps like a word, and follows the size of its tag.
  TextLayout wrapped = Lay("aaaa <size=40><sprite=\"icons\" name=\"wide\">", Box(60));
  ASSERT_EQ(wrapped.sprites.size(), 1u);
  EXPECT_EQ(wrapped.sprites[0].line, 1);
  EXPECT_EQ(wrapped.sprites[0].x, 0);
  EXPECT_EQ(wrapped.sprites[0].height, 40);
  EXPECT_EQ(wrapped.sprites[0].y, 24);
}

TEST(TextLayout, RevealingCharactersKeepsTheLinesOfTheWholeText) {
  LayoutSettings s = Box(100, 100);
  s.alignment = TextAlignment::MiddleCenter;
  TextLayout whole = Lay("ab cde\n<sprite=\"icons\" name=\"wide\">f", s);
  s.maxVisibleCharacters = 4;  // "ab c"
  TextLayout part = Lay("ab cde\n<sprite=\"icons\" name=\"wide\">f", s);
  ASSERT_EQ(part.runs.size(), 1u);
  EXPECT_EQ(part.runs[0].text, "ab c");
  EXPECT_EQ(part.runs[0].x, whole.runs[0].x);
  EXPECT_EQ(part.runs[0].y, whole.runs[0].y);
  EXPECT_TRUE(part.sprites.empty());
  EXPECT_EQ(part.lines.size(), whole.lines.size());

  s.maxVisibleCharacters = 8;  // the line break (7th) and the sprite (8th)
  TextLayout withSprite = Lay("ab cde\n<sprite=\"icons\" name=\"wide\">f", s);
  EXPECT_EQ(withSprite.sprites.size(), 1u);
  EXPECT_EQ(Lines(withSprite), (Strings{"ab cde", ""}));
  s.maxVisibleCharacters = 0;
  EXPECT_TRUE(Lay("abc", s).runs.empty());
}

TEST(TextLayout, EveryPrefixOfATaggedTextLaysOutAsValidUtf8) {
  // What a typewriter shows, cut at every byte: tags and letters cut short.
  const std::string text =
      "<b>Olá</b>, <color=#FF0000>coração</color>\n<size=30>¿Qué?</size> "
      "<sprite=\"icons\" name=\"wide\"> <i>ñandú</i>";
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    TextLayout layout = Lay(text.substr(0, cut), Box(120));
    for (const LaidRun& run : layout.runs)
      EXPECT_EQ(utf8::Sanitize(run.text), run.text) << "cut at " << cut;
  }
}

}  // namespace
