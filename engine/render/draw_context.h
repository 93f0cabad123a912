#pragma once
// What a drawer gets while a frame is drawn: the renderer, the mapping from
// the current space (a canvas's or the camera's world) to screen pixels, and
// the clip region of the masks around it. Quads are clipped here, so every
// drawer gets masks for free.
#include <array>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/polygon.h"
#include "engine/render/screen_box.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class TextureCache;
class Sprite;

/// How a drawn polygon combines with what is below it.
enum class Blend { Normal, Additive };

class DrawContext {
 public:
  /// Draws on a renderer whose output is `screenSize` pixels.
  DrawContext(SDL_Renderer* renderer, Vec2 screenSize, TextureCache* textures = nullptr);

  /// The renderer (for drawers that make their own textures, such as text).
  [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
  [[nodiscard]] Vec2 screenSize() const { return screenSize_; }
  /// Textures of pictures for this renderer (null when drawing without one).
  [[nodiscard]] TextureCache* textures() const { return textures_; }

  /// Sets the mapping from world units of the current space to screen pixels
  /// (origin bottom-left, y up).
  void SetSpace(const Placement& worldToScreen);
  [[nodiscard]] const Placement& space() const { return space_; }
  /// Screen pixels per world unit of the current space (for rasterising text
  /// and vector pictures at the size they are drawn).
  [[nodiscard]] float pixelsPerUnit() const;
  /// A world point of the current space in screen pixels (y up).
  [[nodiscard]] Vec2 ToScreen(Vec2 world) const { return space_.Apply(world); }

  /// The texture of a sprite's picture for drawing `worldSize` units large
  /// (vector pictures are rasterised near that size); null without a picture.
  [[nodiscard]] SDL_Texture* TextureFor(const Sprite& sprite, Vec2 worldSize);

  /// Draws a quad given by world corners (bottom-left, top-left, top-right,
  /// bottom-right) with texture coordinates (origin bottom-left) and a tint
  /// that multiplies the texture; a null texture fills with the tint.
  void DrawQuad(SDL_Texture* texture, const std::array<Vec2, 4>& worldCorners,
                const std::array<Vec2, 4>& uvs, Color tint, Blend blend = Blend::Normal);
  /// Draws a convex polygon (world positions, uv origin bottom-left).
  void DrawPolygon(SDL_Texture* texture, std::span<const Vertex> convexPolygon, Color tint,
                   Blend blend = Blend::Normal);
  /// Draws independent triangles (three vertices each), clipped like quads.
  void DrawTriangles(SDL_Texture* texture, std::span<const Vertex> triangles, Color tint,
                     Blend blend = Blend::Normal);

  /// Narrows the clip region to a world quad of the current space (masks nest).
  void PushClip(const std::array<Vec2, 4>& worldCorners);
  /// Restores the clip region before the last PushClip.
  void PopClip();
  /// True when the clip region is empty (nothing drawn can show).
  [[nodiscard]] bool clippedAway() const;
  /// The current clip region in screen pixels (y up); empty when unclipped.
  [[nodiscard]] const std::vector<Vec2>& clipRegion() const;
  /// Polygons handed to the renderer so far (for tests and benchmarks).
  [[nodiscard]] int polygonsDrawn() const { return polygonsDrawn_; }
  /// Geometry calls made on the renderer so far.
  [[nodiscard]] int geometryCalls() const { return geometryCalls_; }
  /// Screen pixels covered by what was handed to the renderer so far (a
  /// pixel covered twice counts twice): what the rasteriser has to fill.
  [[nodiscard]] double pixelsFilled() const { return pixelsFilled_; }

  /// The screen box (pixels, y up) of what was drawn since the last
  /// ResetBounds(), after masks; the render service bounds its redraws by it.
  struct Bounds {
    Vec2 low, high;
    bool any = false;
  };
  [[nodiscard]] const Bounds& bounds() const { return bounds_; }
  void ResetBounds() { bounds_ = {}; }
  /// When on, drawing only grows bounds() and hands nothing to the renderer
  /// (finding where a changed graphic will land before it is drawn).
  void SetMeasureOnly(bool on) { measureOnly_ = on; }

  /// A screen rectangle (pixels, y up) inside which a drawing leaves only
  /// fully opaque pixels: nothing drawn before it shows there.
  struct Cover {
    Vec2 low, high;
  };
  /// While set, the covers of what is drawn are added to `out`: those of
  /// unmasked upright rectangles of a solid fill or of a picture's opaque
  /// rows, drawn normally with a tint that adds no transparency.
  void RecordCovers(std::vector<Cover>* out) { covers_ = out; }
  /// Limits what reaches the screen to these boxes (the renderer's clip is
  /// the context's while set), for the renderer and the fill count alike;
  /// null lifts the limit. Each geometry call is made once a box.
  void SetShownBoxes(const std::vector<ScreenBox>* boxes) { shownBoxes_ = boxes; }

 private:
  void Submit(SDL_Texture* texture, std::span<const Vertex> screenPolygon, Color tint, Blend blend);
  void SubmitPiece(SDL_Texture* texture, std::span<const Vertex> screenPolygon, Color tint,
                   Blend blend);
  void GrowBounds(Vec2 screenPoint);
  void RecordCover(SDL_Texture* texture, std::span<const Vertex> screenPolygon, Color tint,
                   Blend blend);
  // The pixels of a convex screen polygon that reach the screen.
  [[nodiscard]] double AreaShown(std::span<const Vertex> screenPolygon) const;
  // Hands triangles to the renderer, once for each shown box.
  void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount);
  // A screen polygon's fan joins the batch handed over by SubmitBatch.
  void AddToBatch(std::span<const Vertex> screenPolygon, Color tint);
  void SubmitBatch(SDL_Texture* texture, Color tint, Blend blend);
  // Blending off where nothing drawn can show through.
  void SetBlend(SDL_Texture* texture, Color tint, Blend blend);

  SDL_Renderer* renderer_;
  Vec2 screenSize_;
  TextureCache* textures_;
  Placement space_;
  struct Clip {
    std::vector<Vec2> region;  // screen pixels, y up
    bool empty = false;
  };
  std::vector<Clip> clips_;
  std::vector<Vertex> scratch_;
  std::vector<Vertex> band_, piece_;        // a row of tiles and one tile of a cut polygon
  std::vector<Vertex> held_, heldScratch_;  // a polygon cut to its texture's held part
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  int polygonsDrawn_ = 0;
  int geometryCalls_ = 0;
  double pixelsFilled_ = 0;
  Bounds bounds_;
  bool measureOnly_ = false;
  std::vector<Cover>* covers_ = nullptr;
  const std::vector<ScreenBox>* shownBoxes_ = nullptr;
  // SDL's software renderer overflows on large textured triangles (the
  // product of their area and the texture's size), so its polygons are cut
  // into screen tiles first. It also copies upright rectangles by its own
  // rules, which the pieces it is given are shaped around.
  bool softwareRenderer_ = false;
};

}  // namespace engine
