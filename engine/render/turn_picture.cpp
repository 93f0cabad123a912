#include "engine/render/turn_picture.h"

#include <algorithm>
#include <memory>

#include "engine/content/resources.h"
#include "engine/render/draw_context.h"
#include "engine/render/sprite.h"

namespace engine {

void DrawTurnPicture(DrawContext& context) {
  // The colour of the stories' book scenes around the picture's round card.
  constexpr Color kGround{0.247f, 0.714f, 0.659f, 1};
  constexpr float kMargin = 0.85f;  // of the screen's width
  const Vec2 screen = context.screenSize();
  context.SetSpace(Placement{});
  context.DrawQuad(nullptr, {Vec2{0, 0}, {0, screen.y}, {screen.x, screen.y}, {screen.x, 0}},
                   {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}}, kGround);
  // The resource cache keeps it after the first load.
  std::shared_ptr<Sprite> picture = Resources::Load<Sprite>(kTurnPicturePath);
  if (!picture || picture->size().x <= 0 || picture->size().y <= 0) return;
  float side = std::min(screen.x, screen.y) * kMargin;
  Vec2 size{side, side * picture->size().y / picture->size().x};
  Vec2 low{(screen.x - size.x) / 2, (screen.y - size.y) / 2};
  Vec2 high{low.x + size.x, low.y + size.y};
  context.DrawQuad(context.TextureFor(*picture, size),
                   {low, Vec2{low.x, high.y}, high, Vec2{high.x, low.y}}, picture->uvs(),
                   {1, 1, 1, 1});
}

}  // namespace engine
