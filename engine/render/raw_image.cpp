/*
 * Draws a sprite, or a plain coloured quad when none is set, over the node's rectangle. The
 * setters mark the graphic dirty only on a real change, so setting the same value again costs no
 * redraw.
 */
#include "engine/render/raw_image.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/render/draw_context.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Sprite> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  MarkDirty();
}

void RawImage::SetUvRect(Rect uvRect) {
  if (uvRect == uvRect_) return;
  uvRect_ = uvRect;
  MarkDirty();
}

void RawImage::Draw(DrawContext& context) {
  if (color_.a <= 0) return;
  Rect r = rect();
  if (r.width == 0 || r.height == 0) return;
  SDL_Texture* texture = nullptr;
  Rect uv = uvRect_;
  if (texture_) {
    Placement world = transform().LocalToWorld();
    // The size the whole sprite would have in the world, not just the window: a width of 100
    // showing uv width 0.5 asks for 200. The floor avoids dividing by zero.
    Vec2 worldSize{
        Vec2{world.a, world.b}.Length() * r.width / std::max(1e-6f, std::fabs(uv.width)),
        Vec2{world.c, world.d}.Length() * r.height / std::max(1e-6f, std::fabs(uv.height))};
    texture = context.TextureFor(*texture_, worldSize);
    if (!texture) return;
    // The window is within the sprite's own part of its picture.
    Rect part = texture_->uvRect();
    // A part starting at x 0.5 with width 0.5 turns window x 0.5 into 0.75.
    uv = {part.x + part.width * uv.x, part.y + part.height * uv.y, part.width * uv.width,
          part.height * uv.height};
  }
  context.DrawQuad(texture, WorldCorners(), uv.Corners(), color_);
}

void RawImage::Describe(ComponentType<RawImage>& type) {
  type.Name("RawImage")
      .Inherits<Graphic>()
      .Field("texture", &RawImage::texture_)
      .Field("sprite", &RawImage::texture_)
      .Field("uvRect", &RawImage::uvRect_);
}

}  // namespace engine
