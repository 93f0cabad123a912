// A sprite sheet of any bytes: refused with a reason or read; a sheet that is
// read keeps at most its bound of sprites, each inside its picture, and asks
// for a raster size an int holds however large it is shown.
#include <cstdint>
#include <cstdlib>

#include "engine/render/register_render_types.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_sheet.h"
#include "engine/render/text_types.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::Setup();
  engine::RegisterRenderTypes();
  engine::RegisterTextTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A fresh mount each time: sheets are looked up once per mount.
  fuzzsupport::MountOverlay("sprite_sheets/fuzz.json").Set(fuzzsupport::Input(data, size));
  if (std::shared_ptr<engine::SpriteSheet> sheet = engine::SpriteSheet::Named("fuzz")) {
    if (sheet->sprites.size() > engine::kMostSprites) std::abort();
    std::shared_ptr<engine::Sprite> whole = sheet->pictureSprite();
    if (whole && whole->picture()) {
      const float width = static_cast<float>(whole->picture()->width());
      const float height = static_cast<float>(whole->picture()->height());
      for (const auto& [name, frame] : sheet->sprites) {
        if (frame.x < 0 || frame.y < 0 || frame.width < 1 || frame.height < 1 ||
            frame.x + frame.width > width || frame.y + frame.height > height)
          std::abort();
        engine::Sprite part(whole->picture(),
                            engine::Rect{frame.x, frame.y, frame.width, frame.height});
        for (engine::Vec2 shown : {engine::Vec2{48, 48}, engine::Vec2{3e38f, 1e-30f}}) {
          auto [w, h] = part.PicturePixelsFor(shown);
          if (w < 0 || h < 0) std::abort();
        }
      }
    }
  }
  engine::Log::Clear();
  return 0;
}
