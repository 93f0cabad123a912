#include "game/storybook/page_pictures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/image.h"
#include "engine/render/raw_image.h"
#include "engine/render/sprite.h"

namespace Storybook {
namespace {

using engine::Vec2;

void Add(const std::shared_ptr<engine::Sprite>& sprite, Vec2 pixels,
         std::vector<PagePicture>& out) {
  if (std::optional<PagePicture> drawn = DrawnPicture(sprite, pixels)) out.push_back(*drawn);
}

// An image's rect with the sprite's shape fitted inside when it keeps its aspect.
Vec2 ImageSize(const engine::Image& image, Vec2 size) {
  const auto& sprite = image.sprite();
  if (!image.preserveAspect() || sprite->size().x <= 0 || sprite->size().y <= 0 || size.x <= 0 ||
      size.y <= 0)
    return size;
  float aspect = sprite->size().x / sprite->size().y;
  return size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
}

// `parentSize` in the parent's units; `scale` in pixels per parent unit.
void Walk(const engine::SceneObject& node, Vec2 parentSize, Vec2 scale,
          std::vector<PagePicture>& out) {
  if (!node.activeSelf()) return;
  const engine::Transform& t = node.transform();
  Vec2 size = parentSize;
  if (const auto& rect = t.rectData()) {
    Vec2 span = rect->anchorMax - rect->anchorMin;
    size = Vec2{parentSize.x * span.x, parentSize.y * span.y} + rect->sizeDelta;
  }
  engine::Vec3 local = t.localScale();
  scale = {scale.x * std::fabs(local.x), scale.y * std::fabs(local.y)};
  for (const engine::Image* image : node.GetComponents<engine::Image>())
    if (image->enabled() && image->sprite()) {
      Vec2 drawn = ImageSize(*image, size);
      Add(image->sprite(), {drawn.x * scale.x, drawn.y * scale.y}, out);
    }
  for (const engine::RawImage* raw : node.GetComponents<engine::RawImage>())
    if (raw->enabled() && raw->texture()) {
      // The window shows a part of the picture, so the picture is drawn larger.
      engine::Rect uv = raw->uvRect();
      Vec2 drawn{size.x / std::max(1e-6f, std::fabs(uv.width)),
                 size.y / std::max(1e-6f, std::fabs(uv.height))};
      Add(raw->texture(), {drawn.x * scale.x, drawn.y * scale.y}, out);
    }
  for (const auto& child : node.children()) Walk(*child, size, scale, out);
}

}  // namespace

std::optional<PagePicture> DrawnPicture(const std::shared_ptr<engine::Sprite>& sprite,
                                        Vec2 pixels) {
  if (!sprite || !sprite->picture()) return std::nullopt;
  const engine::Picture& picture = *sprite->picture();
  // A sprite may be a part of its picture: the whole picture is drawn larger.
  Vec2 part = sprite->rect().size();
  float sx = part.x > 0 ? static_cast<float>(picture.width()) / part.x : 1.0f;
  float sy = part.y > 0 ? static_cast<float>(picture.height()) / part.y : 1.0f;
  return PagePicture{sprite->picture(), static_cast<int>(std::ceil(std::fabs(pixels.x) * sx)),
                     static_cast<int>(std::ceil(std::fabs(pixels.y) * sy))};
}

std::vector<PagePicture> PicturesOfPage(const engine::SceneObject& page, Vec2 slotSize,
                                        Vec2 pixelsPerUnit) {
  std::vector<PagePicture> out;
  Walk(page, slotSize, pixelsPerUnit, out);
  return out;
}

}  // namespace Storybook
