#pragma once
// Pictures and sprites. A Picture is a decoded image file (PNG, or SVG kept as
// its source so it can be rasterised at any size); a Sprite is a rectangle of
// a picture with a pivot and a scale to world units.
// Resources::Load<Sprite>("pictures/cat") reads "pictures/cat.png" or ".svg".
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/rect_layout.h"

struct SDL_Surface;

namespace engine {

class Picture {
 public:
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  /// Reads file contents (PNG or SVG, told apart by content); null after a
  /// logged message when they are not a picture. A PNG is decoded here; an
  /// SVG keeps its source and its size from its header, and is rasterised
  /// only when drawn.
  [[nodiscard]] static std::shared_ptr<Picture> FromBytes(const std::string& bytes,
                                                          const std::string& path);
  /// Takes ownership of a surface (tests, generated pictures).
  [[nodiscard]] static std::shared_ptr<Picture> FromSurface(SDL_Surface* surface, std::string name);

  [[nodiscard]] const std::string& path() const { return path_; }
  /// Natural size in pixels.
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] bool isVector() const { return !svg_.empty(); }
  /// Unique for the life of the program (texture caches key on it).
  [[nodiscard]] uint64_t id() const { return id_; }
  /// Pixels at the natural size (RGBA) of a raster picture; null for vectors.
  [[nodiscard]] SDL_Surface* surface() const { return surface_; }
  /// A new RGBA surface rasterised at this size (vectors only; the caller
  /// frees it). Null on failure, with the reason in `whyNot`. Safe on any
  /// thread; logs nothing (see ReportFailure). A picture that failed once
  /// is not tried again.
  [[nodiscard]] SDL_Surface* Rasterize(int width, int height, std::string* whyNot = nullptr) const;
  /// Logs that the picture cannot be shown, the first time only: a broken
  /// picture is reported once, at whatever sizes it is asked for.
  void ReportFailure(const std::string& why) const;

 private:
  Picture() = default;
  std::string path_;
  std::string svg_;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  uint64_t id_ = 0;
  mutable std::atomic<bool> failed_{false};
  mutable std::atomic<bool> reported_{false};
};

class Sprite {
 public:
  /// A sprite covering a rectangle of a picture (pixels, origin bottom-left),
  /// pivot as a fraction of the rect.
  Sprite(std::shared_ptr<Picture> picture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = 100, std::string name = {});
  /// A sprite of the whole picture.
  explicit Sprite(std::shared_ptr<Picture> picture, std::string name = {});

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::shared_ptr<Picture>& picture() const { return picture_; }
  /// Rectangle in the picture, pixels with the origin at the bottom-left.
  [[nodiscard]] const Rect& rect() const { return rect_; }
  /// Size in pixels.
  [[nodiscard]] Vec2 size() const { return rect_.size(); }
  [[nodiscard]] Vec2 pivot() const { return pivot_; }
  [[nodiscard]] float pixelsPerUnit() const { return pixelsPerUnit_; }
  /// The rect as texture coordinates (0..1, origin bottom-left).
  [[nodiscard]] Rect uvRect() const;
  /// Texture coordinates of the corners (bottom-left, top-left, top-right, bottom-right).
  [[nodiscard]] std::array<Vec2, 4> uvs() const { return uvRect().Corners(); }
  /// The pixels (width, height) the whole picture is drawn at while this
  /// sprite shows `shown` pixels large: a sprite may be a part of its picture.
  [[nodiscard]] std::pair<int, int> PicturePixelsFor(Vec2 shown) const;

  /// Makes Resources read sprites from .png and .svg files.
  static void RegisterLoader();

 private:
  std::shared_ptr<Picture> picture_;
  Rect rect_;
  Vec2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
  std::string name_;
};

}  // namespace engine
