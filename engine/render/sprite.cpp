/*
 * Turns the bytes of a PNG or SVG into a Picture and cuts Sprites out of it. FromBytes checks the
 * header first, then decodes a raster to RGBA or keeps the SVG source, which Rasterize draws later
 * at a requested size. A Sprite shares ownership of its Picture and works out texture coordinates
 * and the size the whole picture must be drawn at. RegisterLoader joins both steps for Resources.
 */
#include "engine/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/render/picture_header.h"

namespace engine {
namespace {

// Starts at 1, so no numbered picture shares the 0 a Picture holds before a factory numbers it.
// Atomic, so pictures made on different threads still get distinct ids.
std::atomic<uint64_t> nextPictureId{1};

// A side asked for beyond any the texture cache would make (it caps them far
// lower); only keeps the conversion to int in range.
constexpr double kMostPicturePixelsAsked = 1 << 24;

// Takes ownership of its argument: the surface comes back as it is when already RGBA32 and is
// freed otherwise, even if the conversion fails. Callers must go on with the result alone.
SDL_Surface* ToRgba(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  return converted;
}

// The extension stays: "pictures/cat.png" gives "cat.png".
std::string NameOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Picture::~Picture() {
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Picture> Picture::FromBytes(const std::string& bytes, const std::string& path) {
  if (bytes.empty()) {
    Log::Error("The picture '" + path + "' is empty");
    return nullptr;
  }
  // The stream reads the bytes in place without copying them, so each path below closes it before
  // returning.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  bool vector = IMG_isSVG(rw) != 0;
  // Runs before any decoding, so a refused picture never has its pixels allocated.
  if (auto problem = PictureHeaderProblem(bytes, vector)) {
    SDL_RWclose(rw);
    Log::Error("The picture '" + path + "' is refused: " + *problem);
    return nullptr;
  }
  std::shared_ptr<Picture> picture(new Picture());
  picture->path_ = path;
  picture->id_ = nextPictureId++;
  if (vector) {
    // Its size is the one the header check passed, read as the rasteriser
    // reads it; it is never rasterised but at a drawn size within the bounds.
    SDL_RWclose(rw);
    std::optional<DeclaredSize> size = SvgSize(bytes);
    picture->svg_ = bytes;
    // Rounded up so that a fraction keeps its pixel: a width of 10.2 becomes 11, and 0.4 becomes 1
    // rather than 0.
    picture->width_ = static_cast<int>(std::ceil(size->width));
    picture->height_ = static_cast<int>(std::ceil(size->height));
    return picture;
  }
  // The 0 leaves the stream open after loading, so the close below is the only one, whether or not
  // decoding worked.
  SDL_Surface* surface = ToRgba(IMG_Load_RW(rw, 0));
  SDL_RWclose(rw);
  if (!surface) {
    Log::Error("The picture '" + path + "' could not be decoded: " + IMG_GetError());
    return nullptr;
  }
  picture->width_ = surface->w;
  picture->height_ = surface->h;
  picture->surface_ = surface;
  return picture;
}

std::shared_ptr<Picture> Picture::FromSurface(SDL_Surface* surface, std::string name) {
  surface = ToRgba(surface);
  if (!surface) return nullptr;
  std::shared_ptr<Picture> picture(new Picture());
  picture->path_ = std::move(name);
  picture->id_ = nextPictureId++;
  picture->surface_ = surface;
  picture->width_ = surface->w;
  picture->height_ = surface->h;
  return picture;
}

SDL_Surface* Picture::Rasterize(int width, int height, std::string* whyNot) const {
  auto fail = [whyNot](const std::string& why) -> SDL_Surface* {
    if (whyNot) *whyNot = why;
    return nullptr;
  };
  if (!isVector()) return fail("it is not a vector picture");
  if (width <= 0 || height <= 0) return fail("nothing to draw at that size");
  if (!RasterFits(width, height))
    return fail("it would be rasterised at " + std::to_string(width) + " x " +
                std::to_string(height) + " pixels, more than a picture may have");
  if (failed_) return fail("it could not be rasterised before");
  SDL_RWops* rw = SDL_RWFromConstMem(svg_.data(), static_cast<int>(svg_.size()));
  if (!rw) return fail(SDL_GetError());
  SDL_Surface* surface = ToRgba(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  if (surface) return surface;
  // Set only after the rasteriser itself has failed. A size refused above leaves the flag alone,
  // so a smaller one can still succeed.
  failed_ = true;
  return fail(IMG_GetError());
}

void Picture::ReportFailure(const std::string& why) const {
  // The exchange hands back the earlier value, so exactly one of several threads reporting
  // together logs.
  if (reported_.exchange(true)) return;
  Log::Error("The picture '" + path_ + "' cannot be shown: " + why);
}

Sprite::Sprite(std::shared_ptr<Picture> picture, Rect rect, Vec2 pivot, float pixelsPerUnit,
               std::string name)
    : picture_(std::move(picture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      name_(std::move(name)) {}

Sprite::Sprite(std::shared_ptr<Picture> picture, std::string name)
    : picture_(std::move(picture)), name_(std::move(name)) {
  if (picture_)
    rect_ = {0, 0, static_cast<float>(picture_->width()), static_cast<float>(picture_->height())};
}

// A 64 x 64 rect at (64, 0) in a 128 x 64 picture gives (0.5, 0, 0.5, 1). Without a usable size
// the whole texture is returned, which avoids dividing by zero.
Rect Sprite::uvRect() const {
  if (!picture_ || picture_->width() <= 0 || picture_->height() <= 0) return {0, 0, 1, 1};
  float w = static_cast<float>(picture_->width());
  float h = static_cast<float>(picture_->height());
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

std::pair<int, int> Sprite::PicturePixelsFor(Vec2 shown) const {
  // In double and clamped before the cast: a sprite a millionth of a pixel
  // wide, or a size beyond float range, would not fit an int.
  double sx = 1, sy = 1;
  if (picture_) {
    // The picture is scaled as much as its part: a 64 pixel wide sprite of a 256 pixel wide
    // picture, shown 32 wide, needs the picture at 32 * 4 = 128.
    if (rect_.width > 0) sx = picture_->width() / static_cast<double>(rect_.width);
    if (rect_.height > 0) sy = picture_->height() / static_cast<double>(rect_.height);
  }
  auto pixels = [](float shownSide, double scale) {
    double v = std::ceil(std::fabs(static_cast<double>(shownSide)) * scale);
    return std::isnan(v) ? 0 : static_cast<int>(std::min(v, kMostPicturePixelsAsked));
  };
  return {pixels(shown.x, sx), pixels(shown.y, sy)};
}

void Sprite::RegisterLoader() {
  Resources::RegisterLoader<Sprite>(
      {".png", ".svg"},
      [](const std::string& bytes, const std::string& path) -> std::shared_ptr<Sprite> {
        // FromBytes has already logged the reason when this is null.
        std::shared_ptr<Picture> picture = Picture::FromBytes(bytes, path);
        if (!picture) return nullptr;
        return std::make_shared<Sprite>(picture, NameOf(path));
      });
}

}  // namespace engine
