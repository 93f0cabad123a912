#pragma once
// Textures of pictures for one renderer, made on first use. Raster pictures
// get one texture; vector pictures are rasterised at the size they are drawn,
// rounded up to a size bucket so small changes of size reuse a texture.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Picture;

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture for drawing the picture at about this many pixels (null when
  /// the picture has no pixels or the renderer refuses it).
  [[nodiscard]] SDL_Texture* Get(const std::shared_ptr<Picture>& picture, int drawnWidth,
                                 int drawnHeight);
  /// Frees every texture (the renderer is going away).
  void Clear();
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  /// True for textures made here from pictures without any transparent
  /// pixel: they draw without blending (about twice as fast in software).
  [[nodiscard]] static bool IsOpaque(SDL_Texture* texture);
  /// The rasterising width for a drawn width: the next step of a ladder that
  /// grows by about a quarter, so a texture is never much smaller or larger
  /// than what is drawn.
  [[nodiscard]] static int SizeBucket(int pixels);

 private:
  struct Entry {
    std::weak_ptr<Picture> picture;
    SDL_Texture* texture = nullptr;
  };
  void DropExpired();
  SDL_Renderer* renderer_;
  std::map<std::pair<uint64_t, int>, Entry> entries_;  // (picture id, bucket)
  int getsSinceSweep_ = 0;
};

}  // namespace engine
