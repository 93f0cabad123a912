/*
 * Turns pictures into SDL textures and keeps them by picture id and, for vector pictures, by
 * raster width. Get plans a size, looks for that key, and on a miss draws from another size, takes
 * a prepared raster or makes one on the spot. Rasters from the worker enter through Adopt and new
 * textures through Upload, which records the bytes and the frame of last use. MakeRoom evicts by
 * those two figures. Failures are kept as entries without a texture. Entries hold their pictures
 * weakly, so a picture's end frees its textures at a later sweep.
 */
#include "engine/render/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/ink_box.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Four bytes a pixel, widened before multiplying so that large sides do not overflow an int.
std::size_t BytesOf(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// The pixels of a surface worth a texture: its ink and a ring of clear
// pixels around it, so filtering at the ink's edge reads what it reads in the
// whole picture. The whole surface when that saves little.
PixelBox HeldBox(const SDL_Surface* surface) {
  // Cropping has to save at least a tenth of the pixels. On a 100×100 surface, 90×90 centred ink
  // grows to 94×94 with its ring, 8836 pixels, and is cropped; 92×92 ink grows to 96×96, 9216
  // pixels, and the whole is kept. A surface without ink is also kept whole, so the box is never
  // empty for a surface that has pixels.
  const PixelBox whole{0, 0, surface->w, surface->h};
  PixelBox ink = InkBox(surface);
  if (ink.empty()) return whole;
  constexpr int kRing = 2;
  int x0 = std::max(0, ink.x - kRing), y0 = std::max(0, ink.y - kRing);
  int x1 = std::min(surface->w, ink.x + ink.width + kRing);
  int y1 = std::min(surface->h, ink.y + ink.height + kRing);
  PixelBox held{x0, y0, x1 - x0, y1 - y0};
  if (int64_t{held.width} * held.height * 10 > int64_t{whole.width} * whole.height * 9)
    return whole;
  return held;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    SetMaxTextureSize(info.max_texture_width, info.max_texture_height);
    cropMargins_ = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
    standsIn_ = cropMargins_;
  }
}

TextureCache::~TextureCache() {
  Clear();
}

// Without a runtime this is 0, so no entry counts as older than the current frame and MakeRoom can
// free only textures whose picture has gone.
uint64_t TextureCache::Now() {
  return Runtime::Exists() ? Runtime::Current().time().frameCount() : 0;
}

// Reads the TextureInfo that Upload attached. The texture's user data must be that or null, since
// the cast checks nothing; a texture without it counts as not opaque.
bool TextureCache::IsOpaque(SDL_Texture* texture) {
  auto* info = texture ? static_cast<const TextureInfo*>(SDL_GetTextureUserData(texture)) : nullptr;
  return info && info->opaque;
}

// The band is given as fractions of the held part's height, counted from its bottom. Equal ends
// mean there is no band.
std::pair<float, float> TextureCache::OpaqueBand(SDL_Texture* texture) {
  auto* info = texture ? static_cast<const TextureInfo*>(SDL_GetTextureUserData(texture)) : nullptr;
  return info ? std::pair{info->opaqueLow, info->opaqueHigh} : std::pair{0.0f, 0.0f};
}

// The part of the whole picture the texture covers, in fractions with y upward. A texture without
// info is taken to cover everything.
Rect TextureCache::HeldPart(SDL_Texture* texture) {
  auto* info = texture ? static_cast<const TextureInfo*>(SDL_GetTextureUserData(texture)) : nullptr;
  return info ? info->held : Rect{0, 0, 1, 1};
}

void TextureCache::Clear() {
  // The worker first: nothing it finishes may outlive the renderer.
  worker_.reset();
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  entries_.clear();
  textureBytes_ = 0;
}

// Entries used in `frame` or later stay. Remembered failures go too when they are old enough, so
// such a picture is tried again at its next Get.
void TextureCache::DropNotDrawnSince(uint64_t frame) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lastFrame >= frame) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    textureBytes_ -= it->second.bytes;
    it = entries_.erase(it);
  }
}

// Zero means no limit on that side: PlanFor tests for a positive limit before it scales.
void TextureCache::SetMaxTextureSize(int width, int height) {
  maxWidth_ = std::max(0, width);
  maxHeight_ = std::max(0, height);
}

void TextureCache::SetMemoryBound(std::size_t bytes) {
  bound_ = bytes;
  MakeRoom(0);
}

// Counts finished rasters still waiting in the worker as well, whereas MakeRoom weighs only the
// textures against the bound.
std::size_t TextureCache::bytes() const {
  return textureBytes_ + (worker_ ? worker_->finishedBytes() : 0);
}

// Rounding widths up to a few steps lets nearby drawn sizes share one raster. A width of 100
// passes 81 and stops at 102. Each step is computed from the smallest size, not from the previous
// bucket, so rounding errors do not add up.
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

// Get, Prepare and Holds all plan here, so the same request gives the same key. A 200×100 vector
// picture drawn at 90×60 needs a width of 120 to fill the height; the bucket is 128 and the raster
// 128×64. A picture made of pixels keeps its own size and has width 0 in its key, so it has one
// entry whatever size it is drawn at.
std::optional<TextureCache::Plan> TextureCache::PlanFor(const Picture& picture, int drawnWidth,
                                                        int drawnHeight) const {
  if (picture.width() <= 0 || picture.height() <= 0) return std::nullopt;
  int width = picture.width(), height = picture.height();
  if (picture.isVector()) {
    // Rasterise at the drawn size; the wider drawn axis decides the bucket.
    double aspect = static_cast<double>(height) / width;
    int wanted = std::max(drawnWidth, static_cast<int>(std::ceil(drawnHeight / aspect)));
    if (wanted <= 0) wanted = picture.width();
    width = SizeBucket(wanted);
    height = std::max(1, static_cast<int>(std::lround(width * aspect)));
  }
  // Larger than the renderer takes: the largest size it takes, same shape
  // (a texture it cannot hold would not show, or show shrunk and shifted).
  double scale = 1;
  if (maxWidth_ > 0 && width > maxWidth_) scale = static_cast<double>(maxWidth_) / width;
  if (maxHeight_ > 0 && height > maxHeight_)
    scale = std::min(scale, static_cast<double>(maxHeight_) / height);
  // Both sides shrink by the stricter of the two scales: 8000×2000 under a limit of 4096 each way
  // becomes 4096×1024. The clamp afterwards keeps rounding from passing the limit, and no side
  // falls below 1.
  if (scale < 1) {
    auto fit = [scale](int side, int largest) {
      int scaled = std::max(1, static_cast<int>(std::lround(side * scale)));
      return largest > 0 ? std::min(scaled, largest) : scaled;
    };
    width = fit(width, maxWidth_);
    height = fit(height, maxHeight_);
  }
  return Plan{{picture.id(), picture.isVector() ? width : 0}, width, height};
}

void TextureCache::DropExpired() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.picture.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      textureBytes_ -= it->second.bytes;
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

// Makes space for `incoming` bytes, first from pictures that have gone, then from the textures
// unused for longest. Textures used in the current frame are not evicted for their age, as their
// pointers may already have been handed out for drawing; the total can therefore exceed the bound.
void TextureCache::MakeRoom(std::size_t incoming) {
  if (textureBytes_ + incoming <= bound_) return;
  DropExpired();
  const uint64_t now = Now();
  // Erasing from a map leaves the iterators to its other entries valid, so they can be collected
  // and sorted before the erasing starts. Failures are left out because they hold no bytes.
  std::vector<std::map<Key, Entry>::iterator> old;
  for (auto it = entries_.begin(); it != entries_.end(); ++it)
    if (it->second.texture && it->second.lastFrame < now) old.push_back(it);
  std::sort(old.begin(), old.end(),
            [](const auto& a, const auto& b) { return a->second.lastFrame < b->second.lastFrame; });
  for (auto it : old) {
    if (textureBytes_ + incoming <= bound_) break;
    SDL_DestroyTexture(it->second.texture);
    textureBytes_ -= it->second.bytes;
    entries_.erase(it);
  }
}

// Copies the surface's pixels into a texture and records it under `key`. The surface stays the
// caller's to free. The key must not have an entry yet: the assignment at the end would replace an
// earlier texture without destroying it or taking off its bytes.
SDL_Texture* TextureCache::Upload(const std::shared_ptr<Picture>& picture, Key key,
                                  SDL_Surface* surface, bool opaque) {
  const PixelBox whole{0, 0, surface->w, surface->h};
  // A window's renderer draws an opaque picture without blending, and lets
  // it hide what is under it: a full-bleed background loses the fringe its
  // raster's rounding left at one edge.
  if (!opaque && cropMargins_ && picture->isVector()) opaque = FillEdgeFringe(surface);
  PixelBox held = opaque || !cropMargins_ ? whole : HeldBox(surface);
  SDL_Surface* part = nullptr;
  if (held != whole) {
    // A view of the held pixels, sharing the surface's rows.
    part = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<Uint8*>(surface->pixels) +
            static_cast<std::ptrdiff_t>(held.y) * surface->pitch + 4 * held.x,
        held.width, held.height, 32, surface->pitch, surface->format->format);
    if (!part) held = whole;
  }
  std::size_t size = BytesOf(held.width, held.height);
  // Room is made before the new entry exists, so the new texture cannot be chosen for eviction
  // itself.
  MakeRoom(size);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, part ? part : surface);
  if (part) SDL_FreeSurface(part);
  auto info = std::make_unique<TextureInfo>();
  if (!texture) {
    picture->ReportFailure(std::string("the renderer refused its texture: ") + SDL_GetError());
    size = 0;
  } else {
    const auto w = static_cast<float>(surface->w), h = static_cast<float>(surface->h);
    info->opaque = opaque;
    // Surface rows run downward and the held part is measured upward, hence the flip. For a
    // surface 100 high, held rows 10 to 39 start at (100 − 10 − 30) / 100 = 0.6 from the bottom.
    info->held = {static_cast<float>(held.x) / w,
                  static_cast<float>(surface->h - held.y - held.height) / h,
                  static_cast<float>(held.width) / w, static_cast<float>(held.height) / h};
    // A band of a few rows hides too little to be worth cutting around.
    constexpr int kFewestOpaqueRows = 8;
    const RowRun rows = opaque ? RowRun{0, held.height} : OpaqueRows(surface, held);
    if (rows.count >= kFewestOpaqueRows) {
      const auto rowsHigh = static_cast<float>(held.height);
      // Of 100 held rows, 50 opaque ones starting at row 20 give a band from 0.3 to 0.8.
      info->opaqueLow = static_cast<float>(held.height - rows.first - rows.count) / rowsHigh;
      info->opaqueHigh = static_cast<float>(held.height - rows.first) / rowsHigh;
    }
    // The texture points at the info without owning it. Moving the unique_ptr into the entry
    // leaves the address unchanged, so entry and texture have to go together.
    SDL_SetTextureUserData(texture, info.get());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  // A failure is remembered too, so a broken picture is not tried every frame.
  entries_[key] = {picture, texture, size, Now(), std::move(info)};
  textureBytes_ += size;
  return texture;
}

// Makes the texture during the call. Surfaces created here are freed after the upload, while the
// picture's own pixels are left alone. A picture whose pixels are missing leaves no entry, so the
// next Get asks it again.
SDL_Texture* TextureCache::Make(const std::shared_ptr<Picture>& picture, const Plan& plan) {
  if (picture->isVector()) {
    std::string whyNot;
    SDL_Surface* surface = picture->Rasterize(plan.width, plan.height, &whyNot);
    if (!surface) {
      picture->ReportFailure(whyNot);
      RememberFailure(plan.key, picture);
      return nullptr;
    }
    SDL_Texture* texture = Upload(picture, plan.key, surface, RasterWorker::IsOpaque(surface));
    SDL_FreeSurface(surface);
    return texture;
  }
  SDL_Surface* pixels = picture->surface();
  if (!pixels) return nullptr;
  if (pixels->w == plan.width && pixels->h == plan.height)
    return Upload(picture, plan.key, pixels, RasterWorker::IsOpaque(pixels));
  SDL_Surface* scaled =
      SDL_CreateRGBSurfaceWithFormat(0, plan.width, plan.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!scaled || SDL_SoftStretchLinear(pixels, nullptr, scaled, nullptr) != 0) {
    picture->ReportFailure(std::string("it could not be scaled to the renderer's largest size: ") +
                           SDL_GetError());
    if (scaled) SDL_FreeSurface(scaled);
    RememberFailure(plan.key, picture);
    return nullptr;
  }
  SDL_Texture* texture = Upload(picture, plan.key, scaled, RasterWorker::IsOpaque(scaled));
  SDL_FreeSurface(scaled);
  return texture;
}

void TextureCache::RememberFailure(Key key, const std::shared_ptr<Picture>& picture) {
  entries_[key] = {picture, nullptr, 0, Now(), nullptr};
}

// Takes over the raster's surface and frees it whether or not it was used. It is discarded when
// the picture has gone or the key already has an entry. A deferred key is reported as arrived even
// when its raster failed, so nobody goes on waiting for it.
void TextureCache::Adopt(RasterWorker::Raster& raster) {
  std::shared_ptr<Picture> picture = raster.picture.lock();
  if (picture && !entries_.count(raster.key)) {
    if (raster.surface) {
      Upload(picture, raster.key, raster.surface, raster.opaque);
    } else {
      picture->ReportFailure(raster.whyNot);
      RememberFailure(raster.key, picture);
    }
  }
  if (raster.surface) SDL_FreeSurface(raster.surface);
  raster.surface = nullptr;
  if (deferred_.erase(raster.key) > 0) deferredArrived_ = true;
}

// Null means there is nothing to draw now: the picture failed, has no size, or its raster is
// deferred. The order of the checks matters, since a held entry, even a failed one, must answer
// before any new raster is begun.
SDL_Texture* TextureCache::Get(const std::shared_ptr<Picture>& picture, int drawnWidth,
                               int drawnHeight) {
  if (!picture || !renderer_) return nullptr;
  // The sweep frees textures of pictures that have gone even while memory stays under the bound,
  // when MakeRoom would not look for them.
  if (++getsSinceSweep_ > 4096) {
    getsSinceSweep_ = 0;
    DropExpired();
  }
  std::optional<Plan> plan = PlanFor(*picture, drawnWidth, drawnHeight);
  if (!plan) return nullptr;
  if (auto hit = entries_.find(plan->key); hit != entries_.end()) {
    hit->second.lastFrame = Now();
    return hit->second.texture;
  }
  if (defersRasters_ && picture->isVector()) {
    Defer(picture, *plan);
    return nullptr;
  }
  if (standsIn_ && picture->isVector() && RasterWorker::ThreadsUsed()) {
    if (SDL_Texture* standIn = HeldAtAnotherSize(plan->key)) {
      // A size asked for in a frame or two only (a panel growing, a picture
      // pulsing) is drawn from what is held: a raster of its own would come
      // when the size has gone. It is made once the size holds.
      if (SizeHeld(plan->key))
        Defer(picture, *plan);
      else
        standInForPassingSize_ = true;
      return standIn;
    }
  }
  if (worker_ && picture->isVector()) {
    // Prepared: finished, or under way (waiting beats starting again).
    if (std::optional<RasterWorker::Raster> raster = worker_->Take(plan->key)) {
      Adopt(*raster);
      if (auto made = entries_.find(plan->key); made != entries_.end()) return made->second.texture;
    }
  }
  // Counts the vector pictures that were neither held nor prepared and have to be rasterised in
  // the middle of drawing.
  if (picture->isVector()) ++drawnMisses_;
  return Make(picture, *plan);
}

// Starts a raster ahead of its first Get. Pictures made of pixels are skipped, as they have
// nothing to rasterise.
void TextureCache::Prepare(const std::shared_ptr<Picture>& picture, int drawnWidth,
                           int drawnHeight) {
  if (!picture || !renderer_) return;
  std::optional<Plan> plan = PlanFor(*picture, drawnWidth, drawnHeight);
  if (!plan) return;
  if (auto hit = entries_.find(plan->key); hit != entries_.end()) {
    // Kept as if drawn now: it is about to be.
    hit->second.lastFrame = Now();
    return;
  }
  if (!picture->isVector()) return;
  if (!worker_) worker_ = std::make_unique<RasterWorker>();
  if (!worker_->Has(plan->key)) worker_->Submit(plan->key, picture, plan->width, plan->height);
}

void TextureCache::Defer(const std::shared_ptr<Picture>& picture, const Plan& plan) {
  if (!worker_) worker_ = std::make_unique<RasterWorker>();
  if (!worker_->Has(plan.key)) worker_->Submit(plan.key, picture, plan.width, plan.height);
  // Recorded even when Prepare had already submitted the key, so that its arrival is signalled
  // too.
  deferred_.insert(plan.key);
}

bool TextureCache::SizeHeld(const Key& key) {
  const uint64_t now = Now();
  SizeAsked& asked = sizesAsked_[key];
  // Asked again in the same frame (measured, then drawn): the same answer.
  if (!asked.seen || asked.frame != now) {
    // Counts consecutive frames: asked in frames 10, 11 and 12 the count is 3; asked next in frame
    // 14 it starts again at 1.
    asked.frames = asked.seen && asked.frame + 1 == now ? asked.frames + 1 : 1;
    asked.frame = now;
    asked.seen = true;
  }
  // Only sizes whose count would restart anyway are dropped. The entry behind `asked` carries the
  // current frame, so the reference survives the sweep.
  if (sizesAsked_.size() > 256)
    std::erase_if(sizesAsked_, [now](const auto& entry) { return entry.second.frame + 1 < now; });
  return sizesSettled_ || asked.frames >= kFramesToHoldASize;
}

// Reading clears the flag, so each report reaches one caller only.
bool TextureCache::TakeStandInForPassingSize() {
  return std::exchange(standInForPassingSize_, false);
}

// Finds the held texture nearest in width; with 64 and 102 held, a request for 80 gets 64. On a
// tie the smaller one wins, being met first. Marking it as used keeps it from being evicted while
// it stands in.
SDL_Texture* TextureCache::HeldAtAnotherSize(const Key& key) {
  // Keys sort by picture, then by width: the picture's textures are together.
  auto nearest = entries_.end();
  for (auto it = entries_.lower_bound({key.first, 0});
       it != entries_.end() && it->first.first == key.first; ++it)
    if (it->second.texture &&
        (nearest == entries_.end() ||
         std::abs(it->first.second - key.second) < std::abs(nearest->first.second - key.second)))
      nearest = it;
  if (nearest == entries_.end()) return nullptr;
  nearest->second.lastFrame = Now();
  return nearest->second.texture;
}

bool TextureCache::AwaitsDeferred() {
  // A raster whose picture went before its turn is never made: not awaited.
  std::erase_if(deferred_, [this](const Key& key) {
    return entries_.count(key) > 0 || !worker_ || !worker_->Has(key);
  });
  return !deferred_.empty();
}

bool TextureCache::TakeDeferredArrived() {
  return std::exchange(deferredArrived_, false);
}

// The budget counts rasters and so limits the uploads done in one call; the rest wait in the
// worker for a later one.
void TextureCache::AdoptPrepared(int budget) {
  if (!worker_) return;
  for (int i = 0; i < budget; ++i) {
    std::optional<RasterWorker::Raster> raster = worker_->TakeFinished();
    if (!raster) return;
    Adopt(*raster);
  }
}

// The time is checked after each raster, so at least one is made if any is queued, even for zero
// seconds, and the last may run past the limit. The results still have to be adopted to become
// textures.
void TextureCache::RasterizeQueued(double seconds) {
  if (!worker_) return;
  auto start = std::chrono::steady_clock::now();
  while (worker_->RasterizeQueued()) {
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (spent.count() >= seconds) return;
  }
}

// Waits for the worker to go idle before collecting, so everything submitted so far is adopted,
// without a budget.
void TextureCache::FinishPrepared() {
  if (!worker_) return;
  worker_->WaitIdle();
  while (std::optional<RasterWorker::Raster> raster = worker_->TakeFinished()) Adopt(*raster);
}

// Only looks: it starts no raster and does not mark the entry as used. A remembered failure counts
// as not held.
bool TextureCache::Holds(const std::shared_ptr<Picture>& picture, int drawnWidth,
                         int drawnHeight) const {
  if (!picture) return false;
  std::optional<Plan> plan = PlanFor(*picture, drawnWidth, drawnHeight);
  if (!plan) return false;
  auto hit = entries_.find(plan->key);
  return hit != entries_.end() && hit->second.texture;
}

}  // namespace engine
