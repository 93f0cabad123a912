#pragma once
// The base of the text labels: a text laid out in the node's rectangle (word
// wrap, alignment, line spacing) and drawn with the bundled font at the size
// it shows on screen, so it stays crisp at any canvas scale. Runs of text are
// drawn as quads through the draw context, so masks clip text too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/type_description.h"
#include "engine/core/math.h"
#include "engine/render/graphic.h"
#include "engine/render/rich_text_parser.h"
#include "engine/render/text_layout.h"
#include "engine/render/text_style.h"

namespace engine {

class Picture;
class TextureCache;

class TextGraphic : public Graphic {
 public:
  /// The text as set (with its tags, for a rich-text label).
  [[nodiscard]] const std::string& text() const { return text_; }
  /// Replaces the text and asks for a redraw.
  virtual void SetText(std::string text);
  /// Shows `shown`, a beginning of `whole`, with every character where the
  /// layout of `whole` puts it: a text revealed a letter at a time never
  /// moves what is already shown (a word does not jump to the next line when
  /// it grows). text() is `shown`; a later SetText lays its text out alone.
  /// When `shown` does not begin `whole`, it is laid out alone.
  void SetTextWithin(std::string shown, std::string whole);

  // Reflected fields. Code that writes one directly should call MarkDirty();
  // the setters below do.
  float fontSize = 36;  ///< Em size in canvas units (reference pixels).
  TextAlignment alignment = TextAlignment::TopLeft;  ///< Where the lines sit in the rect.
  float lineSpacing = 1;                             ///< Multiplies the distance between baselines.
  bool wordWrap = true;  ///< Wrap at the rectangle's width (else only at line breaks).
  bool bold = false;     ///< The whole text bold (tags may add more).
  bool italic = false;   ///< The whole text slanted.
  /// Characters drawn, counted as characterCount() counts them (negative:
  /// all). The lines stay those of the whole text.
  int maxVisibleCharacters = -1;

  /// Setters of the fields above; each asks for a redraw when the value changes.
  void SetFontSize(float size);
  void SetAlignment(TextAlignment value);
  void SetLineSpacing(float value);
  void SetWordWrap(bool value);
  void SetBold(bool value);
  void SetItalic(bool value);
  void SetMaxVisibleCharacters(int count);

  /// The text without its tags (sprites left out, line breaks as '\n').
  [[nodiscard]] const std::string& plainText() const { return Parsed().plainText; }
  /// Letters (code points), line breaks and sprites in the text.
  [[nodiscard]] int characterCount() const { return Parsed().characterCount; }
  /// The spans the text parses into.
  [[nodiscard]] const ParsedText& Parsed() const;
  /// The layout in the node's rectangle when drawn at this many pixels per
  /// unit (pixels from the rectangle's top-left, y downward).
  [[nodiscard]] const TextLayout& LayoutAt(float pixelsPerUnit) const;
  /// The size the whole text takes in the node's units (wrapped at the
  /// rectangle's width when wrapping is on), as last drawn.
  [[nodiscard]] Vec2 preferredSize() const;

  /// A text cursor: the bottom of a vertical bar and its height, in the node's space.
  struct Caret {
    Vec2 bottom;
    float height = 0;
  };
  /// Where a caret before the character at `index` stands (characterCount()
  /// or more: after the last), as last drawn. For input fields.
  [[nodiscard]] Caret CaretAt(int index) const;

  void Draw(DrawContext& context) override;
  /// Text is drawn whole: its letters cover nothing and fill little, and
  /// measuring them would lay them out a second time a frame.
  [[nodiscard]] bool measuredForCovers() const override { return false; }

 protected:
  /// Whether the text's tags are read (rich text) or shown as letters.
  [[nodiscard]] virtual bool readsTags() const { return false; }

  std::string text_;

 private:
  // The whole text text_ begins, laid out in its stead (empty: none).
  std::string layoutText_;

  [[nodiscard]] TextStyle BaseStyle() const;
  void DrawSprites(DrawContext& context, const TextLayout& layout, float scale);

  // The last parse and layout, redone only when what they depend on changes.
  struct ParseCache {
    bool valid = false;
    std::string text;
    TextStyle base;
    bool tags = false;
    ParsedText parsed;
    uint64_t generation = 0;
  };
  // Parses text into cache when anything it depends on changed; every parse
  // takes a generation of its own, whichever cache holds it.
  const ParsedText& ParseInto(ParseCache& cache, const std::string& text) const;
  struct LayoutCache {
    bool valid = false;
    uint64_t parseGeneration = 0;
    LayoutSettings settings;
    TextLayout layout;
    std::vector<std::shared_ptr<Picture>> runPictures;  // one per run, null for blank runs
  };
  mutable ParseCache parse_;
  mutable ParseCache layoutParse_;  // of layoutText_
  mutable uint64_t parseGenerations_ = 0;
  mutable LayoutCache layout_;
  float drawnScale_ = 1;  // pixels per unit of the layout last drawn
  // The drawn scale of the last frame drawn, and the layout's chosen for it.
  struct PassingScale {
    uint64_t frame = ~uint64_t{0};
    float drawn = 0;
    float chosen = 0;
  };
  PassingScale passing_;
  float LayoutScaleFor(float drawn, TextureCache* textures);
};

}  // namespace engine
