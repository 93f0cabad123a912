// Reading rich-text tags: styles, colours, sizes and sprites; tags that are
// unknown, malformed or cut short show as letters; UTF-8 survives, and a
// sequence cut short (a typewriter's prefix) is dropped rather than shown.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/render/rich_text_parser.h"
#include "engine/render/text_utf8.h"

using namespace engine;

namespace {

std::string Hex(const Color& c) {
  char buffer[16];
  auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b),
                byte(c.a));
  return buffer;
}

/// "b:Olá| mundo": one entry per span, its style before a colon.
std::string Describe(const ParsedText& parsed, float baseSize = 36) {
  std::string out;
  for (const TextSpan& span : parsed.spans) {
    if (!out.empty()) out += "|";
    if (span.kind == TextSpan::Kind::LineBreak) {
      out += "/n";
      continue;
    }
    std::string style;
    if (span.style.bold) style += "b";
    if (span.style.italic) style += "i";
    if (span.style.size != baseSize) style += std::to_string(static_cast<int>(span.style.size));
    if (span.style.color) style += Hex(*span.style.color);
    if (!style.empty()) out += style + ":";
    if (span.kind == TextSpan::Kind::Sprite)
      out += "{" + span.sheet + "/" + span.sprite + "}";
    else
      out += span.text;
  }
  return out;
}

struct ParseCase {
  const char* text;
  const char* expected;
};

TEST(RichTextParser, ReadsTagsAndShowsEverythingElseAsWritten) {
  const ParseCase cases[] = {
      {"plain", "plain"},
      {"<b>Olá</b> mundo", "b:Olá| mundo"},
      {"<b><i>x</i></b>y", "bi:x|y"},
      {"<B>x</B>", "b:x"},
      {"<color=#FF0000>r</color>g", "#FF0000FF:r|g"},
      {"<color=#00FF0080>a", "#00FF0080:a"},
      {"<color=red>a<color=\"blue\">b</color>c</color>d", "#FF0000FF:a|#0000FFFF:b|#FF0000FF:c|d"},
      {"<COLOR=Orange>a", "#FFA500FF:a"},
      {"<size=50>a</size>b", "50:a|b"},
      {"<size=150%>a", "54:a"},
      {"<size=+4>a", "40:a"},
      {"<b>a<size=20>b</b>c</size>", "b:a|b20:b|20:c"},
      {"a<sprite=\"RetBTMP\" name=\"RetB\">b", "a|{RetBTMP/RetB}|b"},
      {"<b><sprite=Icons name=star></b>", "b:{Icons/star}"},
      {"a<br>b\nc\r\nd", "a|/n|b|/n|c|/n|d"},
      {"a\rb\tc", "ab c"},
      {"</b>a</color></size>", "a"},
      // Unknown or malformed tags are letters.
      {"<u>a</u>", "<u>a</u>"},
      {"<color=#ZZZZZZ>a", "<color=#ZZZZZZ>a"},
      {"<color=nocolour>a", "<color=nocolour>a"},
      {"<size=0>a", "<size=0>a"},
      {"<size=big>a", "<size=big>a"},
      {"<sprite=\"X\">", "<sprite=\"X\">"},
      {"<sprite=\"X\" nome=\"Y\">", "<sprite=\"X\" nome=\"Y\">"},
      {"<b extra>a", "<b extra>a"},
      {"<>a", "<>a"},
      {"a < b <b>c</b>", "a < b |b:c"},
      // Cut short at the end, as a prefix of a longer text can be.
      {"<", "<"},
      {"<b", "<b"},
      {"ab<sprite=\"X", "ab<sprite=\"X"},
      {"a<b>c<", "a|b:c<"},
      {"<color=#FF0000", "<color=#FF0000"},
      {"<sprite=\"X\" name=\"Y", "<sprite=\"X\" name=\"Y"},
  };
  for (const ParseCase& c : cases) {
    TextStyle base;
    EXPECT_EQ(Describe(ParseText(c.text, base, true)), c.expected) << "text: " << c.text;
  }
}

TEST(RichTextParser, PlainLabelsShowTagsAsLetters) {
  TextStyle base;
  base.bold = true;
  ParsedText parsed = ParseText("<b>x</b>\n<color=red>", base, false);
  EXPECT_EQ(Describe(parsed), "b:<b>x</b>|/n|b:<color=red>");
  EXPECT_EQ(parsed.plainText, "<b>x</b>\n<color=red>");
}

TEST(RichTextParser, CountsCharactersAndGivesThePlainText) {
  TextStyle base;
  ParsedText parsed = ParseText("<b>Olá</b>\n<sprite=\"S\" name=\"N\">fim ¿ñ?", base, true);
  EXPECT_EQ(parsed.plainText, "Olá\nfim ¿ñ?");
  // 3 letters, a line break, a sprite, 7 letters.
  EXPECT_EQ(parsed.characterCount, 12);
  EXPECT_EQ(ParseText("", base, true).characterCount, 0);
}

TEST(RichTextParser, KeepsUtf8AndRepairsBrokenBytes) {
  TextStyle base;
  EXPECT_EQ(Describe(ParseText("ãçéñ¿¡ÁÜ", base, true)), "ãçéñ¿¡ÁÜ");
  // "ã" is two bytes; a prefix holding only the first shows nothing of it.
  std::string cut = std::string("não").substr(0, 2);
  ParsedText parsed = ParseText(cut, base, true);
  EXPECT_EQ(parsed.plainText, "n");
  EXPECT_EQ(parsed.characterCount, 1);
  // A byte that is not UTF-8 shows as the replacement character.
  EXPECT_EQ(ParseText("a\xFF"
                      "b",
                      base, true)
                .plainText,
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(ParseText("\xC3<b>x", base, true).plainText, "\xEF\xBF\xBDx");
}

TEST(TextUtf8, CountsAndCutsByCodePoints) {
  std::string text = "ação¡";
  EXPECT_EQ(utf8::Length(text), 5u);
  EXPECT_EQ(utf8::Prefix(text, 2), "aç");
  EXPECT_EQ(utf8::Prefix(text, 9), text);
  EXPECT_EQ(utf8::Length(text.substr(0, 2)), 1u) << "a sequence cut short counts as none";
  EXPECT_EQ(utf8::Prefix(text.substr(0, 2), 5), "a");
  std::string round;
  for (std::size_t pos = 0; pos < text.size();) utf8::Append(round, utf8::Next(text, pos));
  EXPECT_EQ(round, text);
}

TEST(RichTextParser, NamesColoursTheGameUses) {
  for (const char* name : {"red", "green", "blue", "yellow", "white", "black", "orange", "purple"})
    EXPECT_TRUE(ColorFromTagValue(name).has_value()) << name;
  EXPECT_EQ(ColorFromTagValue("#ECE83B"), (Color{236 / 255.0f, 232 / 255.0f, 59 / 255.0f, 1}));
  EXPECT_FALSE(ColorFromTagValue("#12345").has_value());
  EXPECT_FALSE(ColorFromTagValue("").has_value());
}

}  // namespace
