/*
 * Lays out a parsed text in three passes. The spans are split into measured pieces, the pieces are
 * dealt out to lines against the maximum width, and the lines then get pixel positions, are merged
 * into runs, aligned and clipped. Character numbers are given once, in the first pass, and carried
 * along, so letters can be hidden at the end without moving the rest. A builder serves a single
 * call: the line filling steps share its cursor, current style and wrapped flag, and nothing
 * resets them for a second text.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/text_utf8.h"

namespace engine {

// Without an aspect a sprite gets width 0, which also keeps it out of the laid sprites, though it
// still counts as one character.
std::optional<float> TextMeasurer::SpriteAspect(const std::string&, const std::string&) const {
  return std::nullopt;
}

// Rounds first, then clamps: 36 at scale 0.01 is 0.36, rounds to 0 and becomes 1, so no font is
// asked for at size 0.
float PixelSize(float size, float scale) {
  return std::max(1.0f, std::round(size * scale));
}

namespace {

// A slack for comparing sums of widths with the line width.
constexpr float kFitSlack = 0.01f;

// What the line filling moves about. A word whose style changes in the middle is several Word
// pieces with no Space between them.
struct Piece {
  enum class Kind { Word, Space, Sprite, Break };
  Kind kind = Kind::Word;
  int span = 0;
  std::size_t begin = 0, end = 0;  // bytes of the span's text (words and spaces)
  int firstCharacter = 0;
  int characters = 0;
  TextStyle style;  // size in pixels
  float width = 0;
};

// A line while it is being filled. It may still end in spaces; Place() drops them.
struct LineBuild {
  std::vector<Piece> pieces;
  int firstCharacter = 0;
  TextStyle emptyStyle;  // gives an empty line its height
  [[nodiscard]] bool empty() const { return pieces.empty(); }
};

class Builder {
 public:
  Builder(const ParsedText& text, const LayoutSettings& settings, const TextMeasurer& measurer)
      : text_(text), settings_(settings), measurer_(measurer) {
    // With an infinite width Fits() holds for every finite width, so unwrapped text takes the same
    // path and its lines end only at explicit breaks.
    maxWidth_ = settings.wordWrap && settings.width > 0 ? settings.width
                                                        : std::numeric_limits<float>::infinity();
  }

  TextLayout Build() {
    MakePieces();
    // FillLines() reads the first piece, so an empty text has to stop here.
    if (pieces_.empty()) return {};
    FillLines();
    return Place();
  }

 private:
  // Views the bytes inside the parsed text without copying; meant for words and spaces, as sprites
  // and breaks leave begin and end at 0.
  std::string_view TextOf(const Piece& p) const {
    return std::string_view(text_.spans[static_cast<std::size_t>(p.span)].text)
        .substr(p.begin, p.end - p.begin);
  }
  TextStyle PixelStyle(const TextStyle& style) const {
    TextStyle pixel = style;
    pixel.size = PixelSize(style.size, settings_.scale);
    return pixel;
  }
  float FontHeight(const TextStyle& style) const {
    TextMeasurer::Metrics m = measurer_.FontMetrics(style);
    return m.ascent + m.descent;
  }

  void MakePieces() {
    // Breaks and sprites take a number just as letters do: "ab", a break and "c" are characters 0,
    // 1, 2 and 3.
    int character = 0;
    for (std::size_t s = 0; s < text_.spans.size(); ++s) {
      const TextSpan& span = text_.spans[s];
      Piece piece;
      piece.span = static_cast<int>(s);
      piece.style = PixelStyle(span.style);
      piece.firstCharacter = character;
      if (span.kind == TextSpan::Kind::LineBreak) {
        piece.kind = Piece::Kind::Break;
        piece.characters = 1;
        pieces_.push_back(piece);
        ++character;
        continue;
      }
      if (span.kind == TextSpan::Kind::Sprite) {
        piece.kind = Piece::Kind::Sprite;
        piece.characters = 1;
        std::optional<float> aspect = measurer_.SpriteAspect(span.sheet, span.sprite);
        // A sprite is as tall as the font's box: ascent 30, descent 10 and aspect 1.5 give a width
        // of 60.
        piece.width = aspect ? std::round(FontHeight(piece.style) * *aspect) : 0;
        pieces_.push_back(piece);
        ++character;
        continue;
      }
      // Words and runs of spaces; only the plain space is a place to break.
      const std::string& t = span.text;
      std::size_t pos = 0;
      while (pos < t.size()) {
        bool space = t[pos] == ' ';
        Piece part = piece;
        part.kind = space ? Piece::Kind::Space : Piece::Kind::Word;
        part.begin = pos;
        part.firstCharacter = character;
        // Testing single bytes is enough, because in UTF-8 a space byte never occurs inside a
        // longer sequence.
        while (pos < t.size() && (t[pos] == ' ') == space) {
          (void)utf8::Next(t, pos);
          ++part.characters;
        }
        part.end = pos;
        part.width = measurer_.Width(TextOf(part), part.style);
        character += part.characters;
        pieces_.push_back(part);
      }
    }
  }

  /// Starts a new line whose first character is `first`.
  void CloseLine(bool wrapped, int first) {
    lines_.emplace_back();
    lines_.back().emptyStyle = style_;
    lines_.back().firstCharacter = first;
    x_ = 0;
    // Remembered so that FillLines() can tell a wrapped line, which drops its leading spaces, from
    // one after an explicit break, which keeps them.
    wrapped_ = wrapped;
  }
  // The cursor goes back with each piece removed, so x_ stays the sum of the widths on the line.
  void TrimTrailingSpaces() {
    auto& pieces = lines_.back().pieces;
    while (!pieces.empty() && pieces.back().kind == Piece::Kind::Space) {
      x_ -= pieces.back().width;
      pieces.pop_back();
    }
  }
  void Push(const Piece& p) {
    lines_.back().pieces.push_back(p);
    x_ += p.width;
  }
  [[nodiscard]] bool Fits(float width) const { return x_ + width <= maxWidth_ + kFitSlack; }

  void FillLines() {
    style_ = pieces_.front().style;
    lines_.emplace_back();
    lines_.back().emptyStyle = style_;
    std::size_t i = 0;
    while (i < pieces_.size()) {
      const Piece& p = pieces_[i];
      style_ = p.style;
      if (p.kind == Piece::Kind::Break) {
        // A line that holds nothing but its break takes its height from the break's style; the
        // line after it starts out with the same style.
        lines_.back().emptyStyle = p.style;
        CloseLine(false, p.firstCharacter + 1);
        ++i;
        continue;
      }
      // Spaces are not tested against the width. They may hang over the edge, and the next word or
      // sprite decides whether the line wraps.
      if (p.kind == Piece::Kind::Space) {
        // Spaces where a line was wrapped are not drawn at the start of the next.
        if (!(wrapped_ && lines_.back().empty())) Push(p);
        ++i;
        continue;
      }
      // Words that touch across a style change are judged as one, so a bold "foo" followed by a
      // plain "bar" is not parted while both fit on a line. A sprite stands alone, so a line may
      // wrap on either side of it.
      std::size_t end = i + 1;
      float width = p.width;
      if (p.kind == Piece::Kind::Word)
        for (; end < pieces_.size() && pieces_[end].kind == Piece::Kind::Word; ++end)
          width += pieces_[end].width;
      // With a maximum of 100 and the cursor at 80, a word of 30 wraps. An empty line is never
      // left for a new one, which would have no more room.
      if (!lines_.back().empty() && !Fits(width)) {
        TrimTrailingSpaces();
        CloseLine(true, p.firstCharacter);
      }
      // Tested again because the cursor may now be at the start of a new line. A sprite cannot be
      // cut, so it is placed even when it is too wide.
      if (Fits(width) || p.kind == Piece::Kind::Sprite) {
        for (std::size_t k = i; k < end; ++k) Push(pieces_[k]);
      } else {
        for (std::size_t k = i; k < end; ++k) CutWord(pieces_[k]);
      }
      i = end;
    }
  }

  /// Places a word fragment that is longer than a whole line, letters on each
  /// line as many as fit (at least one).
  void CutWord(const Piece& fragment) {
    std::string_view text = text_.spans[static_cast<std::size_t>(fragment.span)].text;
    Piece part = fragment;
    // Each turn places one stretch or moves to a new line. Ten letters of 10 pixels in a width of
    // 35 become 3, 3, 3 and 1.
    while (part.begin < fragment.end) {
      std::size_t pos = part.begin;
      std::size_t fitEnd = part.begin;
      int fitCount = 0;
      float fitWidth = 0;
      while (pos < fragment.end) {
        (void)utf8::Next(text, pos);
        // The whole stretch is measured anew with each letter, so its width is what the measurer
        // gives for that text, not a sum of letters.
        float w = measurer_.Width(text.substr(part.begin, pos - part.begin), part.style);
        // Stops before the letter that overflows, unless the line is empty and no letter has been
        // taken; that one is accepted so the loop moves on.
        if (!Fits(w) && (fitCount > 0 || !lines_.back().empty())) break;
        fitEnd = pos;
        fitWidth = w;
        ++fitCount;
        if (!Fits(w)) break;  // a single letter wider than the line
      }
      // Not even one letter fits beside what the line holds. On the fresh line the first letter is
      // accepted whatever its width, so this cannot repeat forever.
      if (fitCount == 0) {
        TrimTrailingSpaces();
        CloseLine(true, part.firstCharacter);
        continue;
      }
      part.end = fitEnd;
      part.characters = fitCount;
      part.width = fitWidth;
      Push(part);
      part.begin = fitEnd;
      part.firstCharacter += fitCount;
      // The last stretch leaves its line open, so the text that follows can go on beside it.
      if (part.begin < fragment.end) CloseLine(true, part.firstCharacter);
    }
  }

  TextLayout Place() {
    TextLayout layout;
    // Kept unrounded from line to line; only each line's own position is rounded, so rounding
    // errors do not add up.
    float y = 0;
    for (LineBuild& build : lines_) {
      auto& pieces = build.pieces;
      while (!pieces.empty() && pieces.back().kind == Piece::Kind::Space) pieces.pop_back();
      TextMeasurer::Metrics metrics;
      if (pieces.empty()) {
        metrics = measurer_.FontMetrics(build.emptyStyle);
      } else {
        // The largest ascent sets the shared baseline: with ascents of 30 and 20, the smaller run
        // starts 10 pixels lower.
        for (const Piece& p : pieces) {
          TextMeasurer::Metrics m = measurer_.FontMetrics(p.style);
          metrics.ascent = std::max(metrics.ascent, m.ascent);
          metrics.descent = std::max(metrics.descent, m.descent);
          metrics.lineHeight = std::max(metrics.lineHeight, m.lineHeight);
        }
      }
      const int lineIndex = static_cast<int>(layout.lines.size());
      LaidLine line;
      line.y = std::round(y);
      line.baseline = line.y + std::round(metrics.ascent);
      line.height = metrics.ascent + metrics.descent;
      line.firstCharacter = build.firstCharacter;
      float x = 0;
      for (std::size_t k = 0; k < pieces.size();) {
        const Piece& p = pieces[k];
        if (p.kind == Piece::Kind::Sprite) {
          const TextSpan& span = text_.spans[static_cast<std::size_t>(p.span)];
          if (p.width > 0) {
            float h = FontHeight(p.style);
            float ascent = measurer_.FontMetrics(p.style).ascent;
            layout.sprites.push_back({span.sheet, span.sprite, p.style, x,
                                      line.baseline - std::round(ascent), p.width, h,
                                      p.firstCharacter, lineIndex});
          }
          x += p.width;
          ++k;
          continue;
        }
        // Letters and spaces of one span that follow each other make one run.
        std::size_t last = k;
        // Pieces join only when their bytes are adjacent in the same span, since the run's text is
        // cut from the span as one stretch.
        while (last + 1 < pieces.size() && pieces[last + 1].kind != Piece::Kind::Sprite &&
               pieces[last + 1].span == p.span && pieces[last + 1].begin == pieces[last].end)
          ++last;
        Piece merged = p;
        merged.end = pieces[last].end;
        LaidRun run;
        run.text = std::string(TextOf(merged));
        run.style = p.style;
        TextMeasurer::Metrics m = measurer_.FontMetrics(p.style);
        run.x = x;
        run.y = line.baseline - std::round(m.ascent);
        // Measured again as one text, because the joined pieces may not measure the same as their
        // sum; the next run starts from this width.
        run.width = measurer_.Width(run.text, run.style);
        run.height = m.ascent + m.descent;
        run.firstCharacter = p.firstCharacter;
        run.line = lineIndex;
        x += run.width;
        layout.runs.push_back(std::move(run));
        k = last + 1;
      }
      line.width = x;
      layout.lines.push_back(line);
      // Spacing counts between lines but not after the last: three lines of height 20 at spacing
      // 1.5 start at 0, 30 and 60 and give a height of 80.
      layout.height = line.y + metrics.lineHeight;
      y += metrics.lineHeight * std::max(0.0f, settings_.lineSpacing);
    }
    for (const LaidLine& line : layout.lines) layout.width = std::max(layout.width, line.width);

    Align(layout);
    Clip(layout);
    return layout;
  }

  // Offsets may be negative: a text 140 high in the middle of a height of 100 moves up by 20 and
  // spills over equally at both ends. They are rounded to keep lines on whole pixels.
  void Align(TextLayout& layout) const {
    float dy = 0;
    switch (VerticalOf(settings_.alignment)) {
      case VerticalAlignment::Top:
        break;
      case VerticalAlignment::Middle:
        dy = std::round((settings_.height - layout.height) / 2);
        break;
      case VerticalAlignment::Bottom:
        dy = std::round(settings_.height - layout.height);
        break;
    }
    std::vector<float> dx(layout.lines.size(), 0);
    for (std::size_t l = 0; l < layout.lines.size(); ++l) {
      LaidLine& line = layout.lines[l];
      switch (HorizontalOf(settings_.alignment)) {
        case HorizontalAlignment::Left:
          break;
        case HorizontalAlignment::Center:
          dx[l] = std::round((settings_.width - line.width) / 2);
          break;
        case HorizontalAlignment::Right:
          dx[l] = std::round(settings_.width - line.width);
          break;
      }
      line.x += dx[l];
      line.y += dy;
      line.baseline += dy;
    }
    for (LaidRun& run : layout.runs) {
      run.x += dx[static_cast<std::size_t>(run.line)];
      run.y += dy;
    }
    for (LaidSprite& sprite : layout.sprites) {
      sprite.x += dx[static_cast<std::size_t>(sprite.line)];
      sprite.y += dy;
    }
  }

  // Shortens runs but leaves the line and layout sizes alone, so those still describe the whole
  // text.
  void Clip(TextLayout& layout) const {
    if (settings_.maxVisibleCharacters < 0) return;
    int shown = settings_.maxVisibleCharacters;
    std::vector<LaidRun> runs;
    for (LaidRun& run : layout.runs) {
      // With 5 characters shown, a run starting at character 3 keeps its first 2; one starting at
      // 5 or later is dropped.
      int available = shown - run.firstCharacter;
      if (available <= 0) continue;
      std::size_t length = utf8::Length(run.text);
      if (static_cast<std::size_t>(available) < length) {
        run.text = std::string(utf8::Prefix(run.text, static_cast<std::size_t>(available)));
        run.width = measurer_.Width(run.text, run.style);
      }
      runs.push_back(std::move(run));
    }
    layout.runs = std::move(runs);
    std::erase_if(layout.sprites, [&](const LaidSprite& s) { return s.character >= shown; });
  }

  // Borrowed for the length of the LayOutText() call; the finished layout owns copies of its
  // strings.
  const ParsedText& text_;
  const LayoutSettings& settings_;
  const TextMeasurer& measurer_;
  float maxWidth_ = 0;
  std::vector<Piece> pieces_;
  std::vector<LineBuild> lines_;
  TextStyle style_;
  float x_ = 0;
  bool wrapped_ = false;
};

}  // namespace

TextLayout LayOutText(const ParsedText& text, const LayoutSettings& settings,
                      const TextMeasurer& measurer) {
  return Builder(text, settings, measurer).Build();
}

}  // namespace engine
