// A picture file of any bytes: refused from its header when it declares too
// large a picture, otherwise decoded (or refused by the decoder); an SVG,
// kept as its source, is rasterised as drawing would (small, to stay quick).
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>

#include "engine/render/sprite.h"
#include "tests/fuzz/fuzz_support.h"

// Before the first input: the image library, and the error text SDL keeps
// once per thread (made on its first error, it is not a leak of an input).
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzzsupport::Setup();
  IMG_Init(IMG_INIT_PNG);
  (void)engine::Picture::FromBytes("not a picture", "pictures/warm-up.png");
  (void)engine::Picture::FromBytes(R"(<svg width="2" height="2"></svg>)", "pictures/warm-up.svg");
  engine::Log::Clear();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto picture = engine::Picture::FromBytes(fuzzsupport::Input(data, size), "pictures/fuzz.png");
  if (picture && picture->isVector())
    SDL_FreeSurface(
        picture->Rasterize(std::min(picture->width(), 128), std::min(picture->height(), 128)));
  engine::Log::Clear();
  return 0;
}
