// Drawing cost: a frame of eight rotated, full-page, masked pictures at
// 1280x720 (a book spread in the middle of a page turn), and the cost of
// finding out that nothing needs drawing (a resting spread).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite.h"

namespace {

using namespace engine;

std::shared_ptr<Sprite> PagePicture() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 720; y += 40) {
    SDL_Rect band{0, y, 1280, 40};
    auto shade = static_cast<Uint8>(150 + (y / 40) * 5);
    SDL_FillRect(s, &band, SDL_MapRGBA(s->format, shade, static_cast<Uint8>(shade - 30), 90, 255));
  }
  return std::make_shared<Sprite>(Picture::FromSurface(s, "page"), "page");
}

struct Spread {
  Runtime runtime;
  RenderService* service = nullptr;
  std::vector<Image*> pages;

  /// Draws offscreen, or on a given renderer (a window's).
  explicit Spread(SDL_Renderer* renderer = nullptr) {
    Log::SetEcho(false);
    if (renderer)
      service = &runtime.AddService(std::make_unique<RenderService>(renderer, 1280, 720));
    else
      service = &runtime.AddService(RenderService::CreateOffscreen(1280, 720));
    SceneObject& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Canvas>();
    std::shared_ptr<Sprite> picture = PagePicture();
    for (int i = 0; i < 8; ++i) {
      SceneObject& mask = runtime.CreateObject("Mask", &canvas);
      mask.transform().SetRect({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
      mask.transform().SetLocalEulerAngles({0, 0, 3.0f + 4.0f * static_cast<float>(i)});
      mask.AddComponent<Mask>().SetShowMaskGraphic(false);
      SceneObject& page = runtime.CreateObject("Page", &mask);
      page.transform().SetRect({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
      page.transform().SetLocalEulerAngles({0, 0, -2.0f * static_cast<float>(i)});
      Image& image = page.AddComponent<Image>();
      image.SetSprite(picture);
      pages.push_back(&image);
    }
  }
};

void DrawPageTurn(benchmark::State& state, Spread& spread) {
  int frame = 0;
  for (auto _ : state) {
    // A change every frame, as during a page turn.
    float shade = (frame++ % 2) ? 1.0f : 0.98f;
    spread.pages[0]->SetColor({shade, shade, shade, 1});
    spread.service->RenderFrame();
  }
  state.counters["polygons"] = spread.service->lastFrameCost().polygons;
}

// SDL's software renderer, as the headless backend draws screenshots.
void BM_EightRotatedMaskedPages(benchmark::State& state) {
  Spread spread;
  DrawPageTurn(state, spread);
}
BENCHMARK(BM_EightRotatedMaskedPages)->Unit(benchmark::kMillisecond);

// The window's accelerated renderer, when there is a display (presenting
// without waiting for the refresh).
void BM_EightRotatedMaskedPagesInAWindow(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display");
    return;
  }
  SDL_Window* window =
      SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    state.SkipWithError("no accelerated renderer");
  } else {
    {
      Spread spread(renderer);
      DrawPageTurn(state, spread);
    }
    SDL_DestroyRenderer(renderer);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_EightRotatedMaskedPagesInAWindow)->Unit(benchmark::kMillisecond);

void BM_RestingSpreadCheck(benchmark::State& state) {
  Spread spread;
  spread.service->RenderFrame();
  for (auto _ : state) benchmark::DoNotOptimize(spread.service->needsRedraw());
}
BENCHMARK(BM_RestingSpreadCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
