#include "engine/render/draw_context.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

const std::vector<Vec2> kNoRegion;

enum class Axis { X, Y };

float& Along(Vec2& v, Axis axis) {
  return axis == Axis::X ? v.x : v.y;
}
float Along(const Vec2& v, Axis axis) {
  return axis == Axis::X ? v.x : v.y;
}

// Where the edge between a and b meets the line coordinate == at. The two
// ends are put in a fixed order first, so both polygons sharing the edge get
// the very same point, and the point lies on the line exactly.
Vertex Crossing(Vertex a, Vertex b, Axis axis, float at) {
  Axis other = axis == Axis::X ? Axis::Y : Axis::X;
  auto before = [&](const Vertex& p, const Vertex& q) {
    float pa = Along(p.position, axis), qa = Along(q.position, axis);
    return pa < qa || (pa == qa && Along(p.position, other) < Along(q.position, other));
  };
  if (before(b, a)) std::swap(a, b);
  float from = Along(a.position, axis);
  float t = (at - from) / (Along(b.position, axis) - from);
  Vertex v{a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
  Along(v.position, axis) = at;
  return v;
}

// The part of a convex polygon with low <= coordinate <= high, walking its
// edges once.
void CutBand(std::span<const Vertex> polygon, Axis axis, float low, float high,
             std::vector<Vertex>& out) {
  out.clear();
  std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % n];
    float ca = Along(a.position, axis), cb = Along(b.position, axis);
    if (ca >= low && ca <= high) out.push_back(a);
    bool crossesLow = (ca < low && cb > low) || (ca > low && cb < low);
    bool crossesHigh = (ca < high && cb > high) || (ca > high && cb < high);
    // Both lines crossed: the nearer to a comes first.
    if (crossesLow && (!crossesHigh || ca < cb)) out.push_back(Crossing(a, b, axis, low));
    if (crossesHigh) out.push_back(Crossing(a, b, axis, high));
    if (crossesLow && crossesHigh && ca > cb) out.push_back(Crossing(a, b, axis, low));
  }
}

bool IsUprightRectangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                        const SDL_Vertex& d) {
  const SDL_FPoint &p = a.position, &q = b.position, &r = c.position, &s = d.position;
  return (p.x == q.x && q.y == r.y && r.x == s.x && s.y == p.y) ||
         (p.y == q.y && q.x == r.x && r.y == s.y && s.x == p.x);
}

// True when two neighbouring triangles of the fan around the first vertex
// make an upright rectangle.
bool FanHasUprightRectangle(const SDL_Vertex* v, std::size_t n) {
  for (std::size_t i = 1; i + 2 < n; ++i)
    if (IsUprightRectangle(v[0], v[i], v[i + 1], v[i + 2])) return true;
  return false;
}

// True when the texture lies unturned and unmirrored on an upright
// rectangle: u follows x only and v follows y only, both growing.
bool UprightTexture(const SDL_Vertex* v) {
  for (std::size_t i = 0; i < 4; ++i) {
    const SDL_Vertex& a = v[i];
    const SDL_Vertex& b = v[(i + 1) % 4];
    if (a.position.x == b.position.x && a.tex_coord.x != b.tex_coord.x) return false;
    if (a.position.y == b.position.y && a.tex_coord.y != b.tex_coord.y) return false;
    if (a.position.x < b.position.x && a.tex_coord.x >= b.tex_coord.x) return false;
    if (a.position.x > b.position.x && a.tex_coord.x <= b.tex_coord.x) return false;
    if (a.position.y < b.position.y && a.tex_coord.y >= b.tex_coord.y) return false;
    if (a.position.y > b.position.y && a.tex_coord.y <= b.tex_coord.y) return false;
  }
  return true;
}

// Moves an upright rectangle's near corner to the whole pixel the renderer
// truncates it to, extending the texture coordinates to match, so the copied
// rectangle covers the pixels its two triangles would.
void SnapRectangleCorner(SDL_Vertex* v) {
  auto snap = [v](float SDL_FPoint::*position, float SDL_FPoint::*texture) {
    float low = v[0].position.*position, high = low;
    float lowTexture = v[0].tex_coord.*texture, highTexture = lowTexture;
    for (int i = 0; i < 4; ++i) {
      if (v[i].position.*position < low) {
        low = v[i].position.*position;
        lowTexture = v[i].tex_coord.*texture;
      }
      if (v[i].position.*position > high) {
        high = v[i].position.*position;
        highTexture = v[i].tex_coord.*texture;
      }
    }
    float snapped = std::trunc(low);
    if (snapped == low || high <= low) return;
    float texture0 = lowTexture + (snapped - low) * (highTexture - lowTexture) / (high - low);
    for (int i = 0; i < 4; ++i)
      if (v[i].position.*position == low) {
        v[i].position.*position = snapped;
        v[i].tex_coord.*texture = Clamp01(texture0);
      }
  };
  snap(&SDL_FPoint::x, &SDL_FPoint::x);
  snap(&SDL_FPoint::y, &SDL_FPoint::y);
}

// SDL's software renderer reads the texel at the floor of u * width, so a
// coordinate of 1 at a triangle's edge reads one texel past its row (a stray
// dot from another row, or from beyond the pixels, along a slanted edge).
// Keeping coordinates on texel centres keeps every read inside.
void KeepOnTexelCentres(SDL_Texture* texture, SDL_Vertex* v, int count) {
  int width = 0, height = 0;
  if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return;
  if (width <= 0 || height <= 0) return;
  const float u0 = 0.5f / static_cast<float>(width), v0 = 0.5f / static_cast<float>(height);
  for (int i = 0; i < count; ++i) {
    v[i].tex_coord.x = std::clamp(v[i].tex_coord.x, u0, 1.0f - u0);
    v[i].tex_coord.y = std::clamp(v[i].tex_coord.y, v0, 1.0f - v0);
  }
}

// The part of a convex polygon whose texture coordinate along `axis` is at
// least (`above`) or at most `at`.
void CutAtTexture(std::span<const Vertex> polygon, Axis axis, float at, bool above,
                  std::vector<Vertex>& out) {
  out.clear();
  auto inside = [&](const Vertex& v) {
    return above ? Along(v.uv, axis) >= at : Along(v.uv, axis) <= at;
  };
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) == inside(b)) continue;
    float t = (at - Along(a.uv, axis)) / (Along(b.uv, axis) - Along(a.uv, axis));
    Vertex v{a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
    Along(v.uv, axis) = at;
    out.push_back(v);
  }
}

// The part of a polygon over the part of the picture a texture holds, with
// texture coordinates of that part.
void KeepHeldPart(std::span<const Vertex> polygon, const Rect& held, std::vector<Vertex>& out,
                  std::vector<Vertex>& scratch) {
  CutAtTexture(polygon, Axis::X, held.x, true, scratch);
  CutAtTexture(scratch, Axis::X, held.x + held.width, false, out);
  CutAtTexture(out, Axis::Y, held.y, true, scratch);
  CutAtTexture(scratch, Axis::Y, held.y + held.height, false, out);
  for (Vertex& v : out) v.uv = {(v.uv.x - held.x) / held.width, (v.uv.y - held.y) / held.height};
}

bool HoldsPart(SDL_Texture* texture) {
  return texture && TextureCache::HeldPart(texture) != Rect{0, 0, 1, 1};
}

// The area of a convex polygon (screen pixels) that lies inside a box.
double AreaInside(std::span<const Vertex> polygon, Vec2 low, Vec2 high) {
  std::vector<Vec2> points;
  points.reserve(polygon.size());
  bool inside = true;
  for (const Vertex& v : polygon) {
    points.push_back(v.position);
    inside = inside && v.position.x >= low.x && v.position.y >= low.y && v.position.x <= high.x &&
             v.position.y <= high.y;
  }
  if (!inside) {
    const std::array<Vec2, 4> edges{low, Vec2{low.x, high.y}, high, Vec2{high.x, low.y}};
    points = ClipPolygon(std::span<const Vec2>(points), edges);
  }
  return points.size() < 3 ? 0.0 : std::fabs(static_cast<double>(PolygonArea(points)));
}

}  // namespace

DrawContext::DrawContext(SDL_Renderer* renderer, Vec2 screenSize, TextureCache* textures)
    : renderer_(renderer), screenSize_(screenSize), textures_(textures) {
  SDL_RendererInfo info;
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
    softwareRenderer_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void DrawContext::SetSpace(const Placement& worldToScreen) {
  space_ = worldToScreen;
}

float DrawContext::pixelsPerUnit() const {
  return std::sqrt(std::fabs(space_.a * space_.d - space_.b * space_.c));
}

SDL_Texture* DrawContext::TextureFor(const Sprite& sprite, Vec2 worldSize) {
  if (!textures_ || !sprite.picture()) return nullptr;
  float ppu = pixelsPerUnit();
  auto [w, h] = sprite.PicturePixelsFor({worldSize.x * ppu, worldSize.y * ppu});
  return textures_->Get(sprite.picture(), w, h);
}

void DrawContext::DrawQuad(SDL_Texture* texture, const std::array<Vec2, 4>& worldCorners,
                           const std::array<Vec2, 4>& uvs, Color tint, Blend blend) {
  std::array<Vertex, 4> quad;
  for (std::size_t i = 0; i < 4; ++i) quad[i] = {worldCorners[i], uvs[i]};
  DrawPolygon(texture, quad, tint, blend);
}

void DrawContext::DrawPolygon(SDL_Texture* texture, std::span<const Vertex> convexPolygon,
                              Color tint, Blend blend) {
  if (convexPolygon.size() < 3 || tint.a <= 0 || clippedAway()) return;
  scratch_.clear();
  for (const Vertex& v : convexPolygon) scratch_.push_back({ToScreen(v.position), v.uv});
  if (!clips_.empty()) {
    std::vector<Vertex> clipped = ClipPolygon(scratch_, clips_.back().region);
    Submit(texture, clipped, tint, blend);
    return;
  }
  Submit(texture, scratch_, tint, blend);
}

void DrawContext::DrawTriangles(SDL_Texture* texture, std::span<const Vertex> triangles, Color tint,
                                Blend blend) {
  if (triangles.size() < 3 || tint.a <= 0 || clippedAway() || !renderer_) return;
  if (!clips_.empty() || HoldsPart(texture)) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
      DrawPolygon(texture, triangles.subspan(i, 3), tint, blend);
    return;
  }
  // Unclipped: one batch for the renderer (text draws many small quads).
  if (measureOnly_) {
    for (const Vertex& v : triangles) GrowBounds(ToScreen(v.position));
    return;
  }
  SDL_Color color{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(triangles.size());
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    std::array<Vec2, 3> corners;
    for (std::size_t k = 0; k < 3; ++k) {
      const Vertex& v = triangles[i + k];
      Vec2 p = ToScreen(v.position);
      corners[k] = p;
      GrowBounds(p);
      vertices.push_back(
          {{p.x, screenSize_.y - p.y}, color, {Clamp01(v.uv.x), Clamp01(1.0f - v.uv.y)}});
    }
    pixelsFilled_ += std::fabs(static_cast<double>(PolygonArea(corners)));
  }
  if (texture)
    SDL_SetTextureBlendMode(texture,
                            blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  else
    SDL_SetRenderDrawBlendMode(renderer_,
                               blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  Geometry(texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  ++polygonsDrawn_;
}

void DrawContext::GrowBounds(Vec2 p) {
  if (!bounds_.any) {
    bounds_ = {p, p, true};
    return;
  }
  bounds_.low = {std::min(bounds_.low.x, p.x), std::min(bounds_.low.y, p.y)};
  bounds_.high = {std::max(bounds_.high.x, p.x), std::max(bounds_.high.y, p.y)};
}

void DrawContext::Submit(SDL_Texture* texture, std::span<const Vertex> polygon, Color tint,
                         Blend blend) {
  if (HoldsPart(texture)) {
    // Only where the picture has ink can anything change.
    KeepHeldPart(polygon, TextureCache::HeldPart(texture), held_, heldScratch_);
    polygon = held_;
  }
  if (polygon.size() < 3) return;
  for (const Vertex& v : polygon) GrowBounds(v.position);
  if (covers_) RecordCover(texture, polygon, tint, blend);
  if (measureOnly_ || !renderer_) return;
  if (!texture) {
    SubmitPiece(texture, polygon, tint, blend);
    return;
  }
  Vec2 low = polygon[0].position, high = low;
  for (const Vertex& v : polygon) {
    low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
    high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
  }
  // Only the screen can show; tiles keep each triangle's area times the
  // texture's size well inside the software renderer's fixed-point range.
  // The GL renderer is given tiles too: drawn whole, the turned pieces of a
  // settling page left the page's flat part out in some frames there.
  low = {std::max(low.x, 0.0f), std::max(low.y, 0.0f)};
  high = {std::min(high.x, screenSize_.x), std::min(high.y, screenSize_.y)};
  if (low.x >= high.x || low.y >= high.y) return;
  int textureWidth = 0, textureHeight = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
  const float tile = std::max(textureWidth, textureHeight) > 2048 ? 128.0f : 256.0f;
  bool inside = polygon.size() <= 4 && high.x - low.x <= tile && high.y - low.y <= tile;
  bool onScreen = true;
  for (const Vertex& v : polygon)
    onScreen = onScreen && v.position.x >= 0 && v.position.y >= 0 &&
               v.position.x <= screenSize_.x && v.position.y <= screenSize_.y;
  if (inside && onScreen) {
    SubmitPiece(texture, polygon, tint, blend);
    return;
  }
  // Rows of tiles first, then each row into tiles: neighbouring tiles then
  // share their corners bit for bit (see Crossing), so no pixel row or column
  // between them is left out.
  for (float y = std::floor(low.y / tile) * tile; y < high.y; y += tile) {
    CutBand(polygon, Axis::Y, y, y + tile, band_);
    if (band_.size() < 3) continue;
    float left = band_[0].position.x, right = left;
    for (const Vertex& v : band_) {
      left = std::min(left, v.position.x);
      right = std::max(right, v.position.x);
    }
    right = std::min(right, high.x);
    for (float x = std::floor(std::max(left, low.x) / tile) * tile; x < right; x += tile) {
      CutBand(band_, Axis::X, x, x + tile, piece_);
      if (piece_.size() < 3) continue;
      if (softwareRenderer_)
        SubmitPiece(texture, piece_, tint, blend);
      else
        AddToBatch(piece_, tint);
    }
  }
  // The GL renderer takes a picture's tiles in one call: each call costs it
  // a state change and a share of its threads' wake-ups.
  if (!softwareRenderer_) SubmitBatch(texture, tint, blend);
}

void DrawContext::RecordCover(SDL_Texture* texture, std::span<const Vertex> polygon, Color tint,
                              Blend blend) {
  if (blend != Blend::Normal || tint.a < 1 || !clips_.empty() || polygon.size() != 4) return;
  // An upright rectangle whose texture rows lie along the screen's rows.
  Vec2 low = polygon[0].position, high = low;
  for (const Vertex& v : polygon) {
    low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
    high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
  }
  float vLow = 0, vHigh = 0;
  for (const Vertex& v : polygon) {
    if ((v.position.x != low.x && v.position.x != high.x) ||
        (v.position.y != low.y && v.position.y != high.y))
      return;
    (v.position.y == low.y ? vLow : vHigh) = v.uv.y;
  }
  for (const Vertex& v : polygon)
    if (v.uv.y != (v.position.y == low.y ? vLow : vHigh)) return;
  if (texture) {
    auto [bandLow, bandHigh] = TextureCache::OpaqueBand(texture);
    int width = 0, height = 0;
    if (bandLow >= bandHigh || vLow == vHigh ||
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0 || height <= 0)
      return;
    // A texel in from the band's edges: filtering mixes in the row beyond
    // an edge, and the software renderer's copies step by their own rule.
    const float texel = 1.0f / static_cast<float>(height);
    bandLow += texel;
    bandHigh -= texel;
    const float perV = (high.y - low.y) / (vHigh - vLow);
    const float a = low.y + (bandLow - vLow) * perV, b = low.y + (bandHigh - vLow) * perV;
    low.y = std::max(low.y, std::min(a, b));
    high.y = std::min(high.y, std::max(a, b));
  }
  if (high.y - low.y < 2 || high.x - low.x < 2) return;
  covers_->push_back({low, high});
}

double DrawContext::AreaShown(std::span<const Vertex> polygon) const {
  if (!shownBoxes_) return AreaInside(polygon, {0, 0}, screenSize_);
  double area = 0;
  for (const ScreenBox& box : *shownBoxes_) {
    const auto x0 = static_cast<float>(box.x0), x1 = static_cast<float>(box.x1);
    area += AreaInside(polygon, {x0, screenSize_.y - static_cast<float>(box.y1)},
                       {x1, screenSize_.y - static_cast<float>(box.y0)});
  }
  return area;
}

void DrawContext::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                           const int* indices, int indexCount) {
  if (!shownBoxes_) {
    SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
    ++geometryCalls_;
    return;
  }
  for (const ScreenBox& box : *shownBoxes_) {
    SDL_Rect clip{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
    ++geometryCalls_;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawContext::AddToBatch(std::span<const Vertex> polygon, Color tint) {
  SDL_Color color{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
  const int first = static_cast<int>(batchVertices_.size());
  for (const Vertex& p : polygon)
    batchVertices_.push_back({{p.position.x, screenSize_.y - p.position.y},
                              color,
                              {Clamp01(p.uv.x), Clamp01(1.0f - p.uv.y)}});
  for (std::size_t i = 0; i + 2 < polygon.size(); ++i)
    for (int corner : {0, static_cast<int>(i + 1), static_cast<int>(i + 2)})
      batchIndices_.push_back(first + corner);
  ++polygonsDrawn_;
  pixelsFilled_ += AreaShown(polygon);
}

void DrawContext::SubmitBatch(SDL_Texture* texture, Color tint, Blend blend) {
  if (!batchIndices_.empty()) {
    SetBlend(texture, tint, blend);
    Geometry(texture, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
             batchIndices_.data(), static_cast<int>(batchIndices_.size()));
  }
  batchVertices_.clear();
  batchIndices_.clear();
}

void DrawContext::SetBlend(SDL_Texture* texture, Color tint, Blend blend) {
  SDL_BlendMode mode = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (mode == SDL_BLENDMODE_BLEND && tint.a >= 1 && (!texture || TextureCache::IsOpaque(texture)))
    mode = SDL_BLENDMODE_NONE;
  if (texture)
    SDL_SetTextureBlendMode(texture, mode);
  else
    SDL_SetRenderDrawBlendMode(renderer_, mode);
}

void DrawContext::SubmitPiece(SDL_Texture* texture, std::span<const Vertex> polygon, Color tint,
                              Blend blend) {
  SDL_Color color{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
  // Room for a centre vertex and a fan around it.
  SDL_Vertex vertices[17];
  int indices[3 * 16];
  std::vector<SDL_Vertex> bigVertices;
  std::vector<int> bigIndices;
  SDL_Vertex* v = vertices;
  int* idx = indices;
  std::size_t n = polygon.size();
  if (n > 16) {
    bigVertices.resize(n + 1);
    bigIndices.resize(3 * n);
    v = bigVertices.data();
    idx = bigIndices.data();
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Vertex& p = polygon[i];
    // Clipping can nudge a coordinate past the texture's edge; SDL's
    // software renderer reads outside the texture then.
    v[i] = {{p.position.x, screenSize_.y - p.position.y},
            color,
            {Clamp01(p.uv.x), Clamp01(1.0f - p.uv.y)}};
  }
  int count = static_cast<int>(n), indexCount = static_cast<int>(3 * (n - 2));
  for (std::size_t i = 0; i + 2 < n; ++i) {
    idx[3 * i] = 0;
    idx[3 * i + 1] = static_cast<int>(i + 1);
    idx[3 * i + 2] = static_cast<int>(i + 2);
  }
  // The software renderer copies two triangles that make an upright
  // rectangle as a rectangle: it ignores a turn of the texture inside it, and
  // truncates the rectangle's size on top of its corner, losing the far row
  // or column when the corner is fractional.
  // Triangles only: an upright rectangle is copied whole, texel for texel.
  bool copiedAsRectangle = false;
  if (softwareRenderer_ && FanHasUprightRectangle(v, n)) {
    if (n == 4 && (!texture || UprightTexture(v))) {
      SnapRectangleCorner(v);
      copiedAsRectangle = true;
    } else {
      // A fan around the centre has no such pair of triangles.
      SDL_Vertex centre{{0, 0}, color, {0, 0}};
      for (std::size_t i = 0; i < n; ++i) {
        centre.position.x += v[i].position.x / static_cast<float>(n);
        centre.position.y += v[i].position.y / static_cast<float>(n);
        centre.tex_coord.x += v[i].tex_coord.x / static_cast<float>(n);
        centre.tex_coord.y += v[i].tex_coord.y / static_cast<float>(n);
      }
      v[n] = centre;
      for (std::size_t i = 0; i < n; ++i) {
        idx[3 * i] = static_cast<int>(n);
        idx[3 * i + 1] = static_cast<int>(i);
        idx[3 * i + 2] = static_cast<int>((i + 1) % n);
      }
      count = static_cast<int>(n + 1);
      indexCount = static_cast<int>(3 * n);
    }
  }
  if (softwareRenderer_ && !copiedAsRectangle) KeepOnTexelCentres(texture, v, count);
  SetBlend(texture, tint, blend);
  Geometry(texture, v, count, idx, indexCount);
  ++polygonsDrawn_;
  pixelsFilled_ += AreaShown(polygon);
}

void DrawContext::PushClip(const std::array<Vec2, 4>& worldCorners) {
  std::array<Vec2, 4> screen;
  for (std::size_t i = 0; i < 4; ++i) screen[i] = ToScreen(worldCorners[i]);
  Clip clip;
  if (std::fabs(PolygonArea(screen)) < 1e-6f) {
    clip.empty = true;
  } else if (clips_.empty()) {
    clip.region.assign(screen.begin(), screen.end());
  } else if (clips_.back().empty) {
    clip.empty = true;
  } else {
    clip.region = ClipPolygon(std::span<const Vec2>(clips_.back().region), screen);
    clip.empty = clip.region.size() < 3;
  }
  clips_.push_back(std::move(clip));
}

void DrawContext::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

bool DrawContext::clippedAway() const {
  return !clips_.empty() && clips_.back().empty;
}

const std::vector<Vec2>& DrawContext::clipRegion() const {
  return clips_.empty() ? kNoRegion : clips_.back().region;
}

}  // namespace engine
