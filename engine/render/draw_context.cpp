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
  const Picture& picture = *sprite.picture();
  float ppu = pixelsPerUnit();
  // A sprite may be a part of its picture: the whole picture is drawn larger.
  float sx = sprite.rect().width > 0 ? picture.width() / sprite.rect().width : 1.0f;
  float sy = sprite.rect().height > 0 ? picture.height() / sprite.rect().height : 1.0f;
  int w = static_cast<int>(std::ceil(std::fabs(worldSize.x) * ppu * sx));
  int h = static_cast<int>(std::ceil(std::fabs(worldSize.y) * ppu * sy));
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
  if (!clips_.empty()) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
      DrawPolygon(texture, triangles.subspan(i, 3), tint, blend);
    return;
  }
  // Unclipped: one batch for the renderer (text draws many small quads).
  SDL_Color color{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(triangles.size());
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
    for (std::size_t k = 0; k < 3; ++k) {
      const Vertex& v = triangles[i + k];
      Vec2 p = ToScreen(v.position);
      vertices.push_back(
          {{p.x, screenSize_.y - p.y}, color, {Clamp01(v.uv.x), Clamp01(1.0f - v.uv.y)}});
    }
  if (texture)
    SDL_SetTextureBlendMode(texture,
                            blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  else
    SDL_SetRenderDrawBlendMode(renderer_,
                               blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                     nullptr, 0);
  ++polygonsDrawn_;
}

void DrawContext::Submit(SDL_Texture* texture, std::span<const Vertex> polygon, Color tint,
                         Blend blend) {
  if (polygon.size() < 3 || !renderer_) return;
  if (!softwareRenderer_ || !texture) {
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
  for (float y = std::floor(low.y / tile) * tile; y < high.y; y += tile)
    for (float x = std::floor(low.x / tile) * tile; x < high.x; x += tile) {
      std::array<Vec2, 4> cell{Vec2{x, y}, Vec2{x, y + tile}, Vec2{x + tile, y + tile},
                               Vec2{x + tile, y}};
      std::vector<Vertex> piece = ClipPolygon(polygon, cell);
      if (!piece.empty()) SubmitPiece(texture, piece, tint, blend);
    }
}

void DrawContext::SubmitPiece(SDL_Texture* texture, std::span<const Vertex> polygon, Color tint,
                              Blend blend) {
  SDL_Color color{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
  SDL_Vertex vertices[16];
  int indices[3 * 14];
  std::vector<SDL_Vertex> bigVertices;
  std::vector<int> bigIndices;
  SDL_Vertex* v = vertices;
  int* idx = indices;
  std::size_t n = polygon.size();
  if (n > 16) {
    bigVertices.resize(n);
    bigIndices.resize(3 * (n - 2));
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
  for (std::size_t i = 0; i + 2 < n; ++i) {
    idx[3 * i] = 0;
    idx[3 * i + 1] = static_cast<int>(i + 1);
    idx[3 * i + 2] = static_cast<int>(i + 2);
  }
  SDL_BlendMode mode = blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (mode == SDL_BLENDMODE_BLEND && tint.a >= 1 && (!texture || TextureCache::IsOpaque(texture)))
    mode = SDL_BLENDMODE_NONE;
  if (texture)
    SDL_SetTextureBlendMode(texture, mode);
  else
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_RenderGeometry(renderer_, texture, v, static_cast<int>(n), idx,
                     static_cast<int>(3 * (n - 2)));
  ++polygonsDrawn_;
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
