/*
 * Draws a sprite as one textured quad in world space, with a second additive pass when the
 * material glows. The setters store a changed value and mark graphics dirty; Draw reads the fields
 * as they stand. It takes the quad from WorldCorners, asks the context for a texture by the quad's
 * world size, and flips by texture coordinates, so flipping leaves the corners where they are.
 * Switching on and off adds the component to DrawRegistry and removes it.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_registry.h"
#include "engine/render/graphic.h"

namespace engine {

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  Graphic::MarkAnyDirty();
}

void SpriteRenderer::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  Graphic::MarkAnyDirty();
}

void SpriteRenderer::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  Graphic::MarkAnyDirty();
}

void SpriteRenderer::SetMaterial(std::shared_ptr<Material> material) {
  if (material == material_) return;
  material_ = std::move(material);
  Graphic::MarkAnyDirty();
}

void SpriteRenderer::SetFlipX(bool flip) {
  if (flip == flipX_) return;
  flipX_ = flip;
  Graphic::MarkAnyDirty();
}

void SpriteRenderer::SetFlipY(bool flip) {
  if (flip == flipY_) return;
  flipY_ = flip;
  Graphic::MarkAnyDirty();
}

std::array<Vec2, 4> SpriteRenderer::WorldCorners() const {
  std::array<Vec2, 4> corners{};
  // Without a sprite there is no size, so all four corners fall on the node's position.
  if (!sprite_) {
    Vec2 at = transform().position().xy();
    corners.fill(at);
    return corners;
  }
  Vec2 size = sprite_->size() / sprite_->pixelsPerUnit();
  // Puts the pivot at the local origin: 200x100 pixels at 100 pixels per unit is 2x1 units, and a
  // centred pivot gives {-1, -0.5, 2, 1}.
  Rect local{-sprite_->pivot().x * size.x, -sprite_->pivot().y * size.y, size.x, size.y};
  Placement world = transform().LocalToWorld();
  corners = local.Corners();
  for (Vec2& c : corners) c = world.Apply(c);
  return corners;
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (!sprite_) return;
  const Material& look = material_ ? *material_ : *Material::Normal();
  Color tint{color_.r * look.tint.r, color_.g * look.tint.g, color_.b * look.tint.b,
             color_.a * look.tint.a};
  if (tint.a <= 0) return;
  std::array<Vec2, 4> corners = WorldCorners();
  // Corners 0 to 3 span the bottom edge and 0 to 1 the left one. They are already transformed, so
  // the node's scale counts in the size.
  Vec2 worldSize{Vec2::Distance(corners[0], corners[3]), Vec2::Distance(corners[0], corners[1])};
  SDL_Texture* texture = context.TextureFor(*sprite_, worldSize);
  if (!texture) return;
  Rect uv = sprite_->uvRect();
  // Starts at the far edge with a negative width: x 0.25 and width 0.5 become 0.75 and -0.5, which
  // mirrors within the sprite's own rect.
  if (flipX_) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
  if (flipY_) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
  std::array<Vec2, 4> uvs = uv.Corners();
  context.DrawQuad(texture, corners, uvs, tint);
  // The glow's alpha is scaled by the tint's, so it fades with the sprite; a black glow would add
  // nothing and is skipped.
  if (look.glow.a > 0 && (look.glow.r > 0 || look.glow.g > 0 || look.glow.b > 0))
    context.DrawQuad(texture, corners, uvs,
                     {look.glow.r, look.glow.g, look.glow.b, tint.a * look.glow.a},
                     Blend::Additive);
}

void SpriteRenderer::OnSwitchOn() {
  DrawRegistry<SpriteRenderer>::Add(this);
  Graphic::MarkAnyDirty();
}

void SpriteRenderer::OnSwitchOff() {
  DrawRegistry<SpriteRenderer>::Remove(this);
  Graphic::MarkAnyDirty();
}

void SpriteRenderer::Describe(ComponentType<SpriteRenderer>& type) {
  type.Name("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite_)
      .Field("color", &SpriteRenderer::color_)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder_)
      .Field("material", &SpriteRenderer::material_)
      .Field("flipX", &SpriteRenderer::flipX_)
      .Field("flipY", &SpriteRenderer::flipY_);
}

}  // namespace engine
