/*
 * Walks a page template's node tree and lists the pictures of its switched-on nodes, each with the
 * pixel size it is drawn at. Walk hands two values down from parent to child: the size in units
 * and the pixels per unit, which are multiplied only when a picture is found. DrawnPicture turns
 * that size into an entry, or into nothing when there is no picture. A node's own pictures come
 * before its children's, and a picture used twice is listed twice.
 */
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

// `parentSize` in the parent's units; `scale` in pixels per parent unit.
void Walk(const engine::SceneObject& node, Vec2 parentSize, Vec2 scale,
          std::vector<PagePicture>& out) {
  // Skips the whole subtree, since children are reached only through their parent; a switched-off
  // page gives an empty list.
  if (!node.activeSelf()) return;
  const engine::Transform& t = node.transform();
  Vec2 size = parentSize;
  // Anchors 0 to 1 in a parent 400 wide with a sizeDelta of -20 give 380; equal anchors leave
  // sizeDelta alone. Without a rect the parent's size is passed on.
  if (const auto& rect = t.rectData()) {
    Vec2 span = rect->anchorMax - rect->anchorMin;
    size = Vec2{parentSize.x * span.x, parentSize.y * span.y} + rect->sizeDelta;
  }
  engine::Vec3 local = t.localScale();
  // Scales multiply down the tree; the sign is dropped because a mirrored node still covers a
  // positive size.
  scale = {scale.x * std::fabs(local.x), scale.y * std::fabs(local.y)};
  for (const engine::Image* image : node.GetComponents<engine::Image>())
    if (image->enabled() && image->sprite()) {
      Vec2 drawn = image->DrawnSize(size);
      Add(image->sprite(), {drawn.x * scale.x, drawn.y * scale.y}, out);
    }
  for (const engine::RawImage* raw : node.GetComponents<engine::RawImage>())
    if (raw->enabled() && raw->texture()) {
      // The window shows a part of the picture, so the picture is drawn larger.
      engine::Rect uv = raw->uvRect();
      // A window of 0.5 across 200 units means a picture 400 wide. The lower bound keeps an empty
      // window from dividing by zero.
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
  auto [width, height] = sprite->PicturePixelsFor(pixels);
  return PagePicture{sprite->picture(), width, height};
}

std::vector<PagePicture> PicturesOfPage(const engine::SceneObject& page, Vec2 slotSize,
                                        Vec2 pixelsPerUnit) {
  std::vector<PagePicture> out;
  Walk(page, slotSize, pixelsPerUnit, out);
  return out;
}

}  // namespace Storybook
