/*
 * Opens fonts on demand and keeps them for reuse, one per combination of bold, italic and whole
 * pixel size, with text measuring built on top. A request first checks that the mounted content is
 * unchanged, then looks for an open font, and only then starts the library, reads the face and
 * opens it. Fonts read from face bytes held by the cache, so fonts must close before those bytes
 * go. Measuring falls back to estimates when no font can be had.
 */
#include "engine/render/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/text_utf8.h"

namespace engine {

FontCache& FontCache::Instance() {
  static FontCache cache;
  return cache;
}

FontCache::~FontCache() {
  Clear();
}

bool FontCache::EnsureLibrary() {
  if (TTF_WasInit() > 0) return true;
  if (libraryFailed_) return false;
  if (TTF_Init() != 0) {
    libraryFailed_ = true;
    Log::Error(std::string("Text: the font library did not start: ") + TTF_GetError());
    return false;
  }
  return true;
}

FontCache::Face& FontCache::FaceFor(bool bold) {
  Face& face = bold ? bold_ : regular_;
  if (face.tried) return face;
  // Set before the read, so a missing file is reported once; later calls return the face with null
  // bytes until Clear().
  face.tried = true;
  const char* path = bold ? kBoldPath : kRegularPath;
  FileSystem* files = Resources::files();
  std::optional<std::string> bytes = files ? files->Read(path) : std::nullopt;
  if (bytes && !bytes->empty()) {
    face.bytes = std::make_shared<const std::string>(std::move(*bytes));
  } else if (bold) {
    Log::Warning(std::string("Text: the font '") + path +
                 "' is missing; bold text is thickened from the regular face");
  } else {
    Log::Error(std::string("Text: the font '") + path + "' is missing; no text can be drawn");
  }
  return face;
}

TTF_Font* FontCache::Get(const TextStyle& pixelStyle) {
  // Sizes round to whole pixels, so 15.6 and 16.2 share the font opened at 16.
  return Get(pixelStyle.bold, pixelStyle.italic, static_cast<int>(std::lround(pixelStyle.size)));
}

TTF_Font* FontCache::Get(bool bold, bool italic, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 2000);
  if (Resources::files() != mount_) {
    // Other content was mounted: its faces may differ (or exist now).
    Clear();
    mount_ = Resources::files();
  }
  Key key{bold, italic, pixelSize};
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    // Moves the key to the front without invalidating the stored iterator, which keeps the least
    // recently used font at the back.
    uses_.splice(uses_.begin(), uses_, it->second.use);
    return it->second.font;
  }
  if (!EnsureLibrary()) return nullptr;
  Face* face = &FaceFor(bold);
  bool thicken = false;
  if (!face->bytes && bold) {
    face = &FaceFor(false);
    thicken = true;
  }
  if (!face->bytes) return nullptr;
  const char* path = face == &bold_ ? kBoldPath : kRegularPath;
  // The font reads its face from this memory while it is open; the face bytes
  // live in the cache until Clear(), after every font is closed.
  SDL_RWops* source =
      SDL_RWFromConstMem(face->bytes->data(), static_cast<int>(face->bytes->size()));
  TTF_Font* font = source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
  if (!font) {
    // A face that does not open is damaged: reported once and not tried
    // again at every draw (bold text then falls back to the regular face).
    Log::Error(std::string("Text: the font '") + path + "' could not be opened: " + TTF_GetError());
    face->bytes.reset();
    // The retry ends after one step: with the bold bytes gone it takes the regular face and sets
    // thicken, so a second failure returns null.
    return thicken || !bold ? nullptr : Get(bold, italic, pixelSize);
  }
  int style = (italic ? TTF_STYLE_ITALIC : 0) | (thicken ? TTF_STYLE_BOLD : 0);
  TTF_SetFontStyle(font, style);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // Makes room before the new key is added, so the new font is never the one closed. A pointer
  // returned by an earlier call can become invalid here.
  if (fonts_.size() >= kMaxOpenFonts) {
    Key oldest = uses_.back();
    uses_.pop_back();
    TTF_CloseFont(fonts_[oldest].font);
    fonts_.erase(oldest);
  }
  uses_.push_front(key);
  fonts_[key] = {font, uses_.begin()};
  return font;
}

void FontCache::Clear() {
  for (auto& [key, entry] : fonts_) TTF_CloseFont(entry.font);
  fonts_.clear();
  uses_.clear();
  regular_ = {};
  bold_ = {};
  libraryFailed_ = false;
  mount_ = nullptr;
}

TextMeasurer::Metrics FontMeasurer::FontMetrics(const TextStyle& style) const {
  if (TTF_Font* font = FontCache::Instance().Get(style)) {
    // The library gives the descent as a negative number below the baseline; it is negated into a
    // positive distance.
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
  }
  return {std::round(style.size * 0.93f), std::round(style.size * 0.24f),
          std::round(style.size * 1.17f)};
}

float FontMeasurer::Width(std::string_view text, const TextStyle& style) const {
  if (text.empty()) return 0;
  if (TTF_Font* font = FontCache::Instance().Get(style)) {
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) == 0) return static_cast<float>(w);
  }
  // Estimates 0.55 of the size per character: 4 characters at size 20 give 44.
  return std::round(static_cast<float>(utf8::Length(text)) * style.size * 0.55f);
}

std::optional<float> FontMeasurer::SpriteAspect(const std::string& sheet,
                                                const std::string& sprite) const {
  const SpriteFrame* frame = SpriteSheet::FindFrame(sheet, sprite);
  if (!frame || frame->height <= 0) return std::nullopt;
  return frame->width / frame->height;
}

}  // namespace engine
