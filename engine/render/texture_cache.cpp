#include "engine/render/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// The user-data mark of opaque textures.
char opaqueMark = 0;

bool SurfaceIsOpaque(SDL_Surface* surface) {
  if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) return false;
  const auto* rows = static_cast<const Uint8*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    const Uint8* row = rows + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x)
      if (row[4 * x + 3] != 255) return false;
  }
  return true;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  if (texture && SurfaceIsOpaque(surface)) SDL_SetTextureUserData(texture, &opaqueMark);
  return texture;
}

}  // namespace

TextureCache::~TextureCache() {
  Clear();
}

bool TextureCache::IsOpaque(SDL_Texture* texture) {
  return texture && SDL_GetTextureUserData(texture) == &opaqueMark;
}

void TextureCache::Clear() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  entries_.clear();
}

int TextureCache::SizeBucket(int pixels) {
  constexpr int kSmallest = 16;
  constexpr int kLargest = 4096;
  if (pixels <= kSmallest) return kSmallest;
  // Steps of a third of an octave (x1.26): 16, 20, 25, 32, 40, 51, 64, ...
  int bucket = kSmallest;
  for (int step = 1; bucket < pixels && bucket < kLargest; ++step)
    bucket = static_cast<int>(std::lround(kSmallest * std::exp2(step / 3.0)));
  return std::min(bucket, kLargest);
}

void TextureCache::DropExpired() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.picture.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Picture>& picture, int drawnWidth,
                               int drawnHeight) {
  if (!picture || !renderer_ || picture->width() <= 0 || picture->height() <= 0) return nullptr;
  if (++getsSinceSweep_ > 4096) {
    getsSinceSweep_ = 0;
    DropExpired();
  }
  int width = 0, height = 0, bucket = 0;
  if (picture->isVector()) {
    // Rasterise at the drawn size; the wider drawn axis decides the bucket.
    float aspect = static_cast<float>(picture->height()) / static_cast<float>(picture->width());
    int wanted = std::max(drawnWidth, static_cast<int>(std::ceil(drawnHeight / aspect)));
    if (wanted <= 0) wanted = picture->width();
    bucket = SizeBucket(wanted);
    width = bucket;
    height = std::max(1, static_cast<int>(std::lround(bucket * aspect)));
  }
  auto key = std::make_pair(picture->id(), bucket);
  if (auto hit = entries_.find(key); hit != entries_.end()) return hit->second.texture;

  SDL_Texture* texture = nullptr;
  if (picture->isVector()) {
    SDL_Surface* surface = picture->Rasterize(width, height);
    if (surface) {
      texture = MakeTexture(renderer_, surface);
      SDL_FreeSurface(surface);
    }
  } else if (picture->surface()) {
    texture = MakeTexture(renderer_, picture->surface());
  }
  if (!texture) {
    Log::Error("Could not make a texture of the picture '" + picture->path() +
               "': " + SDL_GetError());
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  // A failure is remembered too, so a broken picture is reported once.
  entries_[key] = {picture, texture};
  return texture;
}

}  // namespace engine
