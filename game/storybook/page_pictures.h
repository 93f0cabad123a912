#pragma once
// The pictures a page template shows and the screen size each is drawn at
// once a copy of the page fills a book slot, read from the template's rects
// without making a copy: the book has them rasterised before a turn shows
// the page.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Picture;
class SceneObject;
class Sprite;
}  // namespace engine

namespace Storybook {

struct PagePicture {
  std::shared_ptr<engine::Picture> picture;
  int width = 0;  // pixels the whole picture is drawn at (as the drawers ask the texture cache)
  int height = 0;
};

/// A sprite drawn `pixels` large, as the size its whole picture is drawn at
/// (nothing without a picture).
[[nodiscard]] std::optional<PagePicture> DrawnPicture(const std::shared_ptr<engine::Sprite>& sprite,
                                                      engine::Vec2 pixels);

/// The switched-on pictures of `page` copied into a slot `slotSize` units
/// large, drawn at `pixelsPerUnit` screen pixels per slot unit along x and y.
[[nodiscard]] std::vector<PagePicture> PicturesOfPage(const engine::SceneObject& page,
                                                      engine::Vec2 slotSize,
                                                      engine::Vec2 pixelsPerUnit);

}  // namespace Storybook
