/*
 * Parses, lays out and draws a label's text, repeating a stage only when its inputs change.
 * ParseInto makes spans, LayoutAt places them as runs and sprites in layout pixels, and Draw maps
 * those to textured quads in the world. The caches are checked by value and by a parse generation.
 * Draw also stores the layout scale that preferredSize and CaretAt measure with, so their answers
 * follow the last drawn size.
 */
#include "engine/render/text_graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/draw_context.h"
#include "engine/render/font_cache.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/text_run_cache.h"
#include "engine/render/text_utf8.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr std::array<Vec2, 4> kWholeTexture = {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};

/// Moves a quad given in the node's space so its top-left corner lands on a
/// whole screen pixel, when the node is drawn unrotated: glyphs rasterised at
/// their screen size then map one texel to one pixel.
void SnapToPixels(std::array<Vec2, 4>& local, const Placement& toScreen) {
  // With rotation or shear no shift could line the texels up with the pixels, so the quad stays
  // where it is.
  if (std::fabs(toScreen.b) > 1e-4f || std::fabs(toScreen.c) > 1e-4f) return;
  Vec2 topLeft = toScreen.Apply(local[1]);
  Vec2 delta{std::round(topLeft.x) - topLeft.x, std::round(topLeft.y) - topLeft.y};
  if (delta == Vec2{}) return;
  // The shift is found in screen pixels and carried back to the node's space as a direction,
  // without the translation. A top-left corner at (10.3, 20.8) on screen moves by (-0.3, 0.2). All
  // corners move alike, so the size is kept.
  Vec2 shift = toScreen.Inverse().ApplyVector(delta);
  for (Vec2& corner : local) corner += shift;
}

/// A box given in layout pixels (from the rect's top-left, y down) as corners
/// in the node's space.
std::array<Vec2, 4> LocalBox(const Rect& r, float scale, float x, float y, float w, float h) {
  // Layout y runs down and node y runs up, so heights are taken off the rect's top. With scale 2
  // and a rect from 0 to 50, a box at y = 20 with h = 30 spans 40 down to 25.
  float left = r.x + x / scale;
  float right = left + w / scale;
  float top = r.y + r.height - y / scale;
  float bottom = top - h / scale;
  return {Vec2{left, bottom}, Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}};
}

}  // namespace

void TextGraphic::SetText(std::string text) {
  // The same text still counts as a change while a longer layout text is held, since dropping that
  // can move the line breaks.
  if (text == text_ && layoutText_.empty()) return;
  text_ = std::move(text);
  layoutText_.clear();
  MarkDirty();
}

void TextGraphic::SetTextWithin(std::string shown, std::string whole) {
  // The whole text is of use only if it continues the shown one, compared byte by byte with tags
  // included: "Hel" within "Hello" is kept, "Hel" within "World" is not. Once cleared, the shown
  // text is laid out by itself.
  if (whole.size() <= shown.size() || whole.compare(0, shown.size(), shown) != 0) whole.clear();
  if (shown == text_ && whole == layoutText_) return;
  text_ = std::move(shown);
  layoutText_ = std::move(whole);
  MarkDirty();
}

// Like the setters below, does nothing for an equal value. No cache is cleared here, because
// ParseInto and LayoutAt compare their inputs on the next use.
void TextGraphic::SetFontSize(float size) {
  if (size == fontSize) return;
  fontSize = size;
  MarkDirty();
}
void TextGraphic::SetAlignment(TextAlignment value) {
  if (value == alignment) return;
  alignment = value;
  MarkDirty();
}
void TextGraphic::SetLineSpacing(float value) {
  if (value == lineSpacing) return;
  lineSpacing = value;
  MarkDirty();
}
void TextGraphic::SetWordWrap(bool value) {
  if (value == wordWrap) return;
  wordWrap = value;
  MarkDirty();
}
void TextGraphic::SetBold(bool value) {
  if (value == bold) return;
  bold = value;
  MarkDirty();
}
void TextGraphic::SetItalic(bool value) {
  if (value == italic) return;
  italic = value;
  MarkDirty();
}
void TextGraphic::SetMaxVisibleCharacters(int count) {
  if (count == maxVisibleCharacters) return;
  maxVisibleCharacters = count;
  MarkDirty();
}

TextStyle TextGraphic::BaseStyle() const {
  TextStyle base;
  base.bold = bold;
  base.italic = italic;
  // A size of zero or less becomes 1, so parsing and measuring get a positive size.
  base.size = fontSize > 0 ? fontSize : 1;
  return base;
}

const ParsedText& TextGraphic::Parsed() const {
  return ParseInto(parse_, text_);
}

const ParsedText& TextGraphic::ParseInto(ParseCache& cache, const std::string& text) const {
  TextStyle base = BaseStyle();
  bool tags = readsTags();
  if (!cache.valid || cache.text != text || !(cache.base == base) || cache.tags != tags) {
    cache.valid = true;
    cache.text = text;
    cache.base = base;
    cache.tags = tags;
    cache.parsed = ParseText(text, base, tags);
    // Both parse caches draw from one counter, so their generations never coincide and LayoutAt
    // notices a switch from one text to the other. The returned reference holds until this cache
    // is parsed again.
    cache.generation = ++parseGenerations_;
  }
  return cache.parsed;
}

const TextLayout& TextGraphic::LayoutAt(float pixelsPerUnit) const {
  const ParsedText& shown = Parsed();
  uint64_t generation = parse_.generation;
  int visible = maxVisibleCharacters;
  const ParsedText* parsed = &shown;
  if (!layoutText_.empty()) {
    // The whole text's lines, drawn only as far as the shown text goes.
    parsed = &ParseInto(layoutParse_, layoutText_);
    generation = layoutParse_.generation;
    // Lines break where the whole text needs them, so a word being typed out does not jump to the
    // next line halfway. For "Hel" within "Hello", no limit shows 3 characters and a limit of 2
    // shows 2.
    visible = visible < 0 ? shown.characterCount : std::min(visible, shown.characterCount);
  }
  Rect r = rect();
  LayoutSettings settings;
  settings.scale = pixelsPerUnit > 0 ? pixelsPerUnit : 1;
  settings.width = r.width * settings.scale;
  settings.height = r.height * settings.scale;
  settings.alignment = alignment;
  settings.lineSpacing = lineSpacing;
  settings.wordWrap = wordWrap;
  settings.maxVisibleCharacters = visible;
  // The label's colour is not among these inputs; it is applied while drawing, so a fade keeps the
  // layout.
  if (!layout_.valid || layout_.parseGeneration != generation || !(layout_.settings == settings)) {
    layout_.valid = true;
    layout_.parseGeneration = generation;
    layout_.settings = settings;
    layout_.layout = LayOutText(*parsed, settings, FontMeasurer());
    // Run pictures match the runs by index. Draw refills them only when the counts differ, so
    // pictures of an old layout with equally many runs would otherwise stay.
    layout_.runPictures.clear();
  }
  return layout_.layout;
}

Vec2 TextGraphic::preferredSize() const {
  const TextLayout& layout = LayoutAt(drawnScale_);
  // The layout is in pixels at the drawn scale, so dividing by it gives the node's units.
  return Vec2{layout.width, layout.height} / drawnScale_;
}

// Finds the caret before the character at `index`, as the bottom of its line plus the line's
// height, both in the node's units.
TextGraphic::Caret TextGraphic::CaretAt(int index) const {
  const float scale = drawnScale_;
  const TextLayout& layout = LayoutAt(scale);
  Rect r = rect();
  LaidLine line;
  if (layout.lines.empty()) {
    // No text: where the first letter would go.
    TextStyle style = BaseStyle();
    style.size = PixelSize(style.size, scale);
    TextMeasurer::Metrics m = FontMeasurer().FontMetrics(style);
    line.height = m.ascent + m.descent;
    float w = r.width * scale;
    float h = r.height * scale;
    HorizontalAlignment horizontal = HorizontalOf(alignment);
    line.x = horizontal == HorizontalAlignment::Left     ? 0
             : horizontal == HorizontalAlignment::Center ? std::round(w / 2)
                                                         : w;
    VerticalAlignment vertical = VerticalOf(alignment);
    line.y = vertical == VerticalAlignment::Top      ? 0
             : vertical == VerticalAlignment::Middle ? std::round((h - line.height) / 2)
                                                     : h - line.height;
  } else {
    // Picks the last line starting at or before the index. With lines starting at 0, 6 and 11,
    // index 7 is on the second, and index 6 is at its start rather than at the end of the first.
    std::size_t l = 0;
    while (l + 1 < layout.lines.size() && layout.lines[l + 1].firstCharacter <= index) ++l;
    line = layout.lines[l];
    // The last run or sprite that starts before the caret decides; letters
    // after its end on this line are the spaces dropped from the line's end.
    FontMeasurer measurer;
    float x = line.x;
    // Below any character index, so a run starting at 0 qualifies. The sprite loop goes on from
    // the value the runs leave, so whichever starts later sets the caret.
    int lastStart = -1;
    for (const LaidRun& run : layout.runs) {
      if (run.line != static_cast<int>(l) || run.firstCharacter >= index ||
          run.firstCharacter < lastStart)
        continue;
      lastStart = run.firstCharacter;
      auto count = static_cast<std::size_t>(index - run.firstCharacter);
      std::size_t length = utf8::Length(run.text);
      x = run.x + measurer.Width(utf8::Prefix(run.text, count), run.style);
      // Each dropped character counts as a space: for a run "cat" starting at 4 and index 9, count
      // is 5 and length 3, so two spaces are added.
      if (count > length) x += static_cast<float>(count - length) * measurer.Width(" ", run.style);
    }
    for (const LaidSprite& sprite : layout.sprites) {
      if (sprite.line != static_cast<int>(l) || sprite.character >= index ||
          sprite.character < lastStart)
        continue;
      lastStart = sprite.character;
      TextStyle style = sprite.style;
      style.color.reset();
      // A sprite takes up one character, hence the 1 taken off: directly behind it no space is
      // added.
      x = sprite.x + sprite.width +
          static_cast<float>(index - sprite.character - 1) * measurer.Width(" ", style);
    }
    line.x = x;
  }
  return {Vec2{r.x + line.x / scale, r.y + r.height - (line.y + line.height) / scale},
          line.height / scale};
}

void TextGraphic::Draw(DrawContext& context) {
  Color base = color();
  if (base.a <= 0 || text_.empty()) return;
  Placement toWorld = transform().LocalToWorld();
  Placement toScreen = context.space().Then(toWorld);
  // The root of the determinant is one scale for both axes and is unaffected by rotation or
  // mirroring: stretching by 2 and 8 gives 4.
  const float drawn = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
  // Written as a negation so that NaN stops here too. The scale is divided by later, so it must
  // not be zero.
  if (!(drawn > 1e-4f)) return;
  // The layout's own scale: the drawn one, or one held while the size passes.
  const float scale = LayoutScaleFor(drawn, context.textures());
  drawnScale_ = scale;
  const TextLayout& layout = LayoutAt(scale);
  // The counts differ after LayoutAt has cleared the pictures. A null picture is stored as well,
  // which keeps the indices in step with the runs.
  if (layout_.runPictures.size() != layout.runs.size()) {
    layout_.runPictures.clear();
    for (const LaidRun& run : layout.runs)
      layout_.runPictures.push_back(TextRunCache::Instance().Get(run.text, run.style));
  }
  Rect r = rect();
  TextureCache* textures = context.textures();
  for (std::size_t i = 0; i < layout.runs.size(); ++i) {
    const std::shared_ptr<Picture>& picture = layout_.runPictures[i];
    if (!picture || !textures) continue;
    const LaidRun& run = layout.runs[i];
    SDL_Texture* texture = textures->Get(picture, picture->width(), picture->height());
    if (!texture) continue;
    // The box takes the picture's own size, so at an unheld scale one texel covers one pixel.
    std::array<Vec2, 4> corners =
        LocalBox(r, scale, run.x, run.y, static_cast<float>(picture->width()),
                 static_cast<float>(picture->height()));
    SnapToPixels(corners, toScreen);
    for (Vec2& corner : corners) corner = toWorld.Apply(corner);
    // A colour tag replaces the label's colour but not its fade: a tag alpha of 0.5 on a label at
    // 0.5 draws at 0.25.
    Color tint = base;
    if (run.style.color)
      tint = {run.style.color->r, run.style.color->g, run.style.color->b,
              run.style.color->a * base.a};
    context.DrawQuad(texture, corners, kWholeTexture, tint);
  }
  DrawSprites(context, layout, scale);
}

float TextGraphic::LayoutScaleFor(float drawn, TextureCache* textures) {
  // Asked again in the same frame (measured, then drawn): the same answer.
  const uint64_t frame = Runtime::Exists() ? Runtime::Current().time().frameCount() : 0;
  if (passing_.frame == frame && passing_.drawn == drawn) {
    if (passing_.chosen != drawn && textures) textures->NoteStandIn();
    return passing_.chosen;
  }
  // Nonzero only if this text was also asked for in the frame before. A text that has just
  // appeared, or any text without a Runtime, where the frame stays 0, is laid out at its drawn
  // size.
  const float before = passing_.frame + 1 == frame ? passing_.drawn : 0.0f;
  float chosen = drawn;
  if (before > 0 && drawn != before && textures && textures->standsInWhileResized() &&
      !textures->sizesSettled()) {
    // The size changes from frame to frame (a panel growing open, a number
    // swelling): drawn from the layout held while that one is at most half
    // as large again, and laid out that much ahead while growing, so a
    // panel's growth lays its texts out a few times rather than in every
    // frame. Once nothing changes, a frame more lays out the size that stays.
    constexpr float kMostAhead = 1.5f;
    const float held = layout_.valid ? layout_.settings.scale : 0.0f;
    // Growing from 1.0 to 1.1 finds 1.0 held, which is too small, so 1.65 is chosen and then
    // serves until the drawn scale passes it. Shrinking from there to 1.0 finds 1.65 above the
    // limit of 1.5, so the drawn scale is taken.
    if (held >= drawn && held <= drawn * kMostAhead)
      chosen = held;
    else if (drawn > before)
      chosen = drawn * kMostAhead;
    textures->NoteStandIn();
  }
  // Records the drawn scale beside the chosen one: the next frame compares drawn sizes, not the
  // held one, to tell whether the text is still changing.
  passing_ = {frame, drawn, chosen};
  return chosen;
}

void TextGraphic::DrawSprites(DrawContext& context, const TextLayout& layout, float scale) {
  if (layout.sprites.empty()) return;
  Placement toWorld = transform().LocalToWorld();
  Placement toScreen = context.space().Then(toWorld);
  Rect r = rect();
  float contextScale = context.pixelsPerUnit();
  for (const LaidSprite& laid : layout.sprites) {
    std::shared_ptr<SpriteSheet> sheet = SpriteSheet::Named(laid.sheet);
    const SpriteFrame* frame = sheet ? sheet->Find(laid.sprite) : nullptr;
    std::shared_ptr<Sprite> whole = sheet ? sheet->pictureSprite() : nullptr;
    // Skipped without a message here, as this runs at every draw.
    if (!frame || !whole || !whole->picture()) continue;
    // Sheet rectangles count from the picture's top-left; sprites from its bottom-left.
    float pictureHeight = static_cast<float>(whole->picture()->height());
    // In a picture 128 high, a frame at y = 0 with height 64 begins 64 above the bottom.
    Sprite part(whole->picture(), Rect{frame->x, pictureHeight - frame->y - frame->height,
                                       frame->width, frame->height});
    Vec2 worldSize = contextScale > 0 ? Vec2{laid.width, laid.height} / contextScale : Vec2{};
    SDL_Texture* texture = context.TextureFor(part, worldSize);
    if (!texture) continue;
    std::array<Vec2, 4> corners = LocalBox(r, scale, laid.x, laid.y, laid.width, laid.height);
    SnapToPixels(corners, toScreen);
    for (Vec2& corner : corners) corner = toWorld.Apply(corner);
    // Only the label's alpha is applied, so sprites fade with the text but keep their own colours,
    // even inside a colour tag.
    context.DrawQuad(texture, corners, part.uvs(), Color{1, 1, 1, color().a});
  }
}

}  // namespace engine
