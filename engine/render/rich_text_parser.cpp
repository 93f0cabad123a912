/*
 * Splits a label's text into spans of one style each, in a single pass from left to right.
 * ParseText cleans the bytes, looks for '<...>' pairs and hands a Parser the letters between them
 * and the body of each tag. The Parser holds the open tags and the style they add up to, and
 * appends to the ParsedText that is returned. Letters waiting before a tag must be handed over
 * before the tag is applied, or they would take its style. A refused tag changes nothing and
 * becomes letters.
 */
#include "engine/render/rich_text_parser.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "engine/content/field_codecs.h"
#include "engine/core/log.h"
#include "engine/render/text_utf8.h"

namespace engine {
namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr float C(int v) {
  return static_cast<float>(v) / 255.0f;
}

// Names must be lower case here: ColorFromTagValue lowers the tag's value before it compares.
constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"orange", {1, C(165), 0, 1}},
    {"purple", {C(160), C(32), C(240), 1}},
    {"pink", {1, C(192), C(203), 1}},
    {"brown", {C(165), C(42), C(42), 1}},
    {"grey", {C(128), C(128), C(128), 1}},
    {"gray", {C(128), C(128), C(128), 1}},
    {"lightblue", {C(173), C(216), C(230), 1}},
    {"darkblue", {0, 0, C(139), 1}},
};

// Changes ASCII letters only, so the bytes of longer UTF-8 characters pass through untouched.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return out;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

/// A tag's words: the first is the tag itself, `name` or `name=value`, the
/// others attributes; values may be quoted with " or '.
struct TagWord {
  // Lowered by SplitTag, so tags match in any case; the value keeps the case it was written in.
  std::string name;
  std::optional<std::string> value;
};

// Cuts `sprite="A B" name=x` into sprite with value `A B` and name with value `x`. Nothing comes
// back for a blank body, an unclosed quote or a word without a name.
std::optional<std::vector<TagWord>> SplitTag(std::string_view body) {
  std::vector<TagWord> words;
  std::size_t i = 0;
  auto skipSpaces = [&] {
    while (i < body.size() && IsSpace(body[i])) ++i;
  };
  skipSpaces();
  while (i < body.size()) {
    std::size_t start = i;
    while (i < body.size() && !IsSpace(body[i]) && body[i] != '=') ++i;
    TagWord word{Lower(body.substr(start, i - start)), std::nullopt};
    // Happens when a word starts with '=', as in `color =red`: no space may stand before the sign.
    if (word.name.empty()) return std::nullopt;
    if (i < body.size() && body[i] == '=') {
      ++i;
      if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
        char quote = body[i++];
        std::size_t end = body.find(quote, i);
        if (end == std::string_view::npos) return std::nullopt;
        word.value = std::string(body.substr(i, end - i));
        i = end + 1;
        // A closing quote must end the word, so `"a"b` is refused.
        if (i < body.size() && !IsSpace(body[i])) return std::nullopt;
      } else {
        std::size_t vstart = i;
        while (i < body.size() && !IsSpace(body[i])) ++i;
        word.value = std::string(body.substr(vstart, i - vstart));
      }
    }
    words.push_back(std::move(word));
    skipSpaces();
  }
  if (words.empty()) return std::nullopt;
  return words;
}

// The whole string must be a number. from_chars does not take a leading '+', so it is removed
// first.
std::optional<float> ParseNumber(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

/// <size=40>, <size=40px>, <size=150%>, <size=+8>, <size=-4>.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
  if (value.empty()) return std::nullopt;
  std::optional<float> size;
  // Tested before the sign, so with a base of 40 "+50%" is 20, a share of the base and not an
  // offset; "+8" is 48 and "-4" is 36.
  if (value.back() == '%') {
    if (auto n = ParseNumber(value.substr(0, value.size() - 1))) size = baseSize * *n / 100.0f;
  } else if (value.front() == '+' || value.front() == '-') {
    if (auto n = ParseNumber(value)) size = baseSize + *n;
  } else {
    if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
    size = ParseNumber(value);
  }
  // Written as a negation so that NaN is refused along with zero and negative sizes, such as "-50"
  // on a base of 40.
  if (!size || !(*size > 0)) return std::nullopt;
  return std::min(*size, 1000.0f);
}

/// Tells once per distinct tag that it is shown as written (bounded, so a
/// reader typing odd tags into an input field cannot grow it forever).
void ReportUnknownTag(std::string_view tag) {
  static std::set<std::string, std::less<>> reported;
  if (reported.size() >= 256 || reported.count(tag)) return;
  reported.emplace(tag);
  Log::Warning("Rich text: the tag '<" + std::string(tag) + ">' is not known and is shown as text");
}

// Open tags are counted (bold, italic) or stacked (colour, size) separately, so closing tags need
// not mirror the opening order: in `<b><color=red>x</b>y` the y is still red but no longer bold.
class Parser {
 public:
  Parser(const TextStyle& base, ParsedText& out) : base_(base), out_(out), style_(base) {}

  void Letters(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      char c = text[i];
      if (c == '\n') {
        LineBreak();
      } else if (c == '\r') {
        // "\r\n" is one break; a lone carriage return shows nothing.
      } else if (c == '\t') {
        Letter(" ");
      } else if (static_cast<unsigned char>(c) < 0x20) {
        // Other control characters have no glyph.
      } else {
        // Bytes of the form 10xxxxxx continue a character, so a two-byte letter reaches Letter
        // whole and counts once.
        std::size_t end = i + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        Letter(text.substr(i, end - i));
        i = end - 1;
      }
    }
  }

  /// Applies a tag; false when it is not one this parser knows.
  bool Tag(std::string_view body) {
    // Each refusal below returns before any state changes; ParseText relies on this when it writes
    // the tag out as letters.
    std::optional<std::vector<TagWord>> words = SplitTag(body);
    if (!words) return false;
    const TagWord& tag = words->front();
    bool plain = words->size() == 1 && !tag.value;
    if (plain) return PlainTag(tag.name);
    if (words->size() == 1 && tag.name == "color") {
      std::optional<Color> color = ColorFromTagValue(*tag.value);
      if (!color) return false;
      colors_.push_back(*color);
      Restyle();
      return true;
    }
    if (words->size() == 1 && tag.name == "size") {
      // Percentages and offsets start from the base size, not the enclosing tag's: with a base of
      // 40, 50% inside `<size=80>` gives 20.
      std::optional<float> size = ParseSize(*tag.value, base_.size);
      if (!size) return false;
      sizes_.push_back(*size);
      Restyle();
      return true;
    }
    if (tag.name == "sprite" && tag.value && !tag.value->empty()) {
      std::optional<std::string> name;
      // Exactly one name attribute with a value is accepted; a second one or any other attribute
      // refuses the tag.
      for (std::size_t i = 1; i < words->size(); ++i) {
        if ((*words)[i].name != "name" || !(*words)[i].value || name) return false;
        name = (*words)[i].value;
      }
      if (!name || name->empty()) return false;
      TextSpan span;
      span.kind = TextSpan::Kind::Sprite;
      span.style = style_;
      span.sheet = *tag.value;
      span.sprite = *name;
      out_.spans.push_back(std::move(span));
      // A sprite counts as a character but adds nothing to plainText, so the two lengths can
      // differ.
      ++out_.characterCount;
      return true;
    }
    return false;
  }

 private:
  /// Tags without a value: <b> </b> <i> </i> </color> </size> <br>.
  bool PlainTag(const std::string& name) {
    if (name == "br" || name == "br/") {
      LineBreak();
      return true;
    }
    if (name == "b") {
      ++bold_;
    } else if (name == "/b") {
      // Held at zero so that a stray closing tag does not cancel the next opening one.
      bold_ = std::max(0, bold_ - 1);
    } else if (name == "i") {
      ++italic_;
    } else if (name == "/i") {
      italic_ = std::max(0, italic_ - 1);
    } else if (name == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (name == "/size") {
      if (!sizes_.empty()) sizes_.pop_back();
    } else {
      return false;
    }
    Restyle();
    return true;
  }
  void Letter(std::string_view bytes) {
    // Letters join the last span while the style is equal, even across tags: `a<b></b>c` gives one
    // span "ac".
    if (out_.spans.empty() || out_.spans.back().kind != TextSpan::Kind::Text ||
        !(out_.spans.back().style == style_)) {
      TextSpan span;
      span.style = style_;
      out_.spans.push_back(std::move(span));
    }
    out_.spans.back().text.append(bytes);
    out_.plainText.append(bytes);
    ++out_.characterCount;
  }
  void LineBreak() {
    TextSpan span;
    span.kind = TextSpan::Kind::LineBreak;
    span.style = style_;
    out_.spans.push_back(std::move(span));
    out_.plainText += '\n';
    ++out_.characterCount;
  }
  // Rebuilds the style from the base after each change, so the innermost open colour and size win
  // and a base that is bold stays bold after `</b>`.
  void Restyle() {
    style_ = base_;
    style_.bold = base_.bold || bold_ > 0;
    style_.italic = base_.italic || italic_ > 0;
    if (!colors_.empty()) style_.color = colors_.back();
    if (!sizes_.empty()) style_.size = sizes_.back();
  }

  // Held by reference, so the base style and the output must outlive the parser.
  const TextStyle& base_;
  ParsedText& out_;
  TextStyle style_;
  int bold_ = 0;
  int italic_ = 0;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
};

}  // namespace

std::optional<Color> ColorFromTagValue(std::string_view value) {
  if (value.empty()) return std::nullopt;
  if (value.front() == '#') {
    Color color;
    // ParseColor reads JSON values, so the hex text is wrapped as one; what it refuses makes the
    // tag unknown.
    if (!ParseColor(nlohmann::json(std::string(value)), color)) return std::nullopt;
    return color;
  }
  std::string name = Lower(value);
  for (const NamedColor& named : kNamedColors)
    if (named.name == name) return named.color;
  return std::nullopt;
}

ParsedText ParseText(std::string_view raw, const TextStyle& base, bool tags) {
  ParsedText out;
  // The string views below point into this copy, so it must stay unchanged until the last letters
  // are handed over.
  std::string text = utf8::Sanitize(raw);
  Parser parser(base, out);
  if (!tags) {
    parser.Letters(text);
    return out;
  }
  // First byte not yet handed to the parser. In `a<b>c` the 'a' goes out at the tag, this moves to
  // 4, and the last call below sends the 'c'.
  std::size_t literalStart = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    // The tag ends at the next '>'; another '<' first means this one is a letter.
    std::size_t close = text.find_first_of("<>", i + 1);
    if (close == std::string::npos || text[close] == '<') {
      ++i;
      continue;
    }
    std::string_view body = std::string_view(text).substr(i + 1, close - i - 1);
    parser.Letters(std::string_view(text).substr(literalStart, i - literalStart));
    if (parser.Tag(body)) {
      i = close + 1;
      literalStart = i;
    } else {
      ReportUnknownTag(body);
      // The letters before the tag are already out, so the pending stretch restarts here; in
      // `a<zz>b` the rest goes out as `<zz>b`, without a second 'a'.
      literalStart = i;  // the '<' and what follows stay letters
      ++i;
    }
  }
  parser.Letters(std::string_view(text).substr(literalStart));
  return out;
}

}  // namespace engine
