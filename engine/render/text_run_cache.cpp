/*
 * Finds or rasterises the white picture of a text run, keeping a map of entries and a list of
 * their keys in order of use. A hit moves its key to the front; a miss goes from font to surface
 * to picture, then evicts from the back until the new pixels fit.
 */
#include "engine/render/text_run_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/font_cache.h"
#include "engine/render/sprite.h"

namespace engine {

TextRunCache& TextRunCache::Instance() {
  static TextRunCache cache;
  return cache;
}

std::shared_ptr<Picture> TextRunCache::Get(const std::string& text, const TextStyle& style) {
  if (text.find_first_not_of(' ') == std::string::npos) return nullptr;
  Key key{text, style.bold, style.italic, static_cast<int>(std::lround(style.size))};
  if (auto it = entries_.find(key); it != entries_.end()) {
    uses_.splice(uses_.begin(), uses_, it->second.use);
    return it->second.picture;
  }
  TTF_Font* font = FontCache::Instance().Get(style);
  if (!font) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    Log::Error("Text: a run could not be rasterised: " + std::string(TTF_GetError()));
    return nullptr;
  }
  std::shared_ptr<Picture> picture = Picture::FromSurface(surface, "text");
  if (!picture) return nullptr;
  std::size_t pixels = static_cast<std::size_t>(picture->width()) * picture->height();
  // A picture bigger than the whole bound empties the cache and is still stored.
  while (!uses_.empty() && pixels_ + pixels > kMaxPixels) {
    // The list points at keys inside the map, so its element is removed before the entry that owns
    // the key.
    auto oldest = entries_.find(*uses_.back());
    pixels_ -= oldest->second.pixels;
    uses_.pop_back();
    entries_.erase(oldest);
  }
  auto [it, inserted] = entries_.emplace(std::move(key), Entry{picture, pixels, {}});
  uses_.push_front(&it->first);
  it->second.use = uses_.begin();
  pixels_ += pixels;
  return picture;
}

void TextRunCache::Clear() {
  entries_.clear();
  uses_.clear();
  pixels_ = 0;
}

}  // namespace engine
