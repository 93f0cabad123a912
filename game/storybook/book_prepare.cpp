// The book's prepare ahead: the pages a turn forward or back will show are
// the two of the next spread and the two of the previous one, and the
// shadows that ride on a turning leaf. Their pictures are handed to the texture cache at the size
// the slots draw them, rasterised on its worker thread and uploaded by the render service between
// frames, so a turn never waits for a picture it could have had ready. The voices of their
// texts are read ahead too.
#include <cmath>

#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "engine/render/texture_cache.h"
#include "game/storybook/book.h"
#include "game/storybook/narration/narration_voices.h"
#include "game/storybook/page_pictures.h"

namespace Storybook {
namespace {

engine::Vec2 ColumnLengths(const engine::Placement& p) {
  return {engine::Vec2{p.a, p.b}.Length(), engine::Vec2{p.c, p.d}.Length()};
}

}  // namespace

void Book::PrepareNearbyPictures() {
  engine::RenderService* render = engine::RenderService::Current();
  if (!render) return;
  engine::TextureCache& textures = render->textures();
  std::pair<int, int> spread{currentPage, TotalPageCount()};
  engine::Canvas* drawing = canvas.Get();
  if (spread != preparedFor_ && drawing) {
    preparedFor_ = spread;
    engine::Placement toScreen = render->CanvasToScreen(drawing->rootCanvas());
    float screenScale = std::sqrt(std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
    // Next spread first: most turns go forward.
    for (int index : {currentPage + 1, currentPage + 2, currentPage - 2, currentPage - 3}) {
      // Even pages are left pages (page 0 is the first spread's left page).
      engine::Image* slot = (index % 2 == 0 ? LeftNext : RightNext).Get();
      engine::SceneObject* page = PageOr(index);
      if (!page) continue;
      NarrationVoices::PreparePage(*page);
      if (!slot) continue;
      engine::Vec2 pixels = ColumnLengths(slot->transform().LocalToWorld()) * screenScale;
      for (const PagePicture& p : PicturesOfPage(*page, slot->transform().rectSize(), pixels))
        textures.Prepare(p.picture, p.width, p.height);
    }
    // The shadows along the fold show only while a page turns.
    for (const engine::Ref<engine::Image>* shadow : {&Shadow, &ShadowLTR}) {
      engine::Image* image = shadow->Get();
      if (!image) continue;
      engine::Vec2 pixels = ColumnLengths(image->transform().LocalToWorld()) * screenScale;
      engine::Vec2 size = image->transform().rectSize();
      if (auto p = DrawnPicture(image->sprite(), {size.x * pixels.x, size.y * pixels.y}))
        textures.Prepare(p->picture, p->width, p->height);
    }
  }
}

}  // namespace Storybook
