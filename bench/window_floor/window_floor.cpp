// The floor for the window measurements: a bare SDL program that, in a
// 1280x720 window with SDL's accelerated renderer, draws a number of rotated
// screen-covering textured quads a frame (blended, as pictures with
// transparent parts are) at the display's pace, and writes the same trace as
// the storybook (STORYBOOK_WINDOW_TRACE). What the storybook costs per screen
// it fills is compared with this, measured in the same run on the same machine.
//
//   window_floor [--seconds S] [--quads N]    (defaults: 5 seconds, 8 quads)
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/process_usage.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

SDL_Texture* BandedPicture(SDL_Renderer* renderer) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < kHeight; y += 40) {
    SDL_Rect band{0, y, kWidth, 40};
    auto shade = static_cast<Uint8>(150 + (y / 40) * 5);
    SDL_FillRect(s, &band, SDL_MapRGBA(s->format, shade, static_cast<Uint8>(shade - 30), 90, 255));
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

// A quad 1.5 times the screen's size turned by `degrees` about the screen's
// middle: up to 14 degrees it covers the whole screen, so each fills one.
void AddQuad(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, float degrees) {
  float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
  const float hw = kWidth * 0.75f, hh = kHeight * 0.75f;
  const float corners[4][4] = {{-hw, -hh, 0, 0}, {hw, -hh, 1, 0}, {hw, hh, 1, 1}, {-hw, hh, 0, 1}};
  int first = static_cast<int>(vertices.size());
  for (const auto& k : corners)
    vertices.push_back({{kWidth / 2.0f + k[0] * c - k[1] * s, kHeight / 2.0f + k[0] * s + k[1] * c},
                        {255, 255, 255, 255},
                        {k[2], k[3]}});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 5;
  int quads = 8;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--quads") == 0) quads = std::atoi(argv[i + 1]);
  }
  const char* traceFile = std::getenv("STORYBOOK_WINDOW_TRACE");
  std::FILE* trace = traceFile ? std::fopen(traceFile, "w") : nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  SDL_Texture* texture = renderer ? BandedPicture(renderer) : nullptr;
  if (!texture) {
    std::fprintf(stderr, "window floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) std::fprintf(stderr, "renderer %s\n", info.name);
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  const double period = 1.0 / 60.0;
  double nextFrame = 0;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (long frame = 0;; ++frame) {
    double now = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
    if (now >= seconds) break;
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) now = seconds;
    // Paced as the storybook paces itself: one frame a display period, even
    // where presenting does not wait for the display.
    if (now < nextFrame) SDL_Delay(static_cast<Uint32>(std::ceil((nextFrame - now) * 1000)));
    nextFrame = std::max(nextFrame + period, now);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int q = 0; q < quads; ++q) {
      vertices.clear();
      indices.clear();
      AddQuad(vertices, indices,
              2.0f * static_cast<float>(q) + 0.01f * static_cast<float>(frame % 7));
      SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                         indices.data(), static_cast<int>(indices.size()));
    }
    SDL_RenderPresent(renderer);
    if (trace) {
      // The storybook's trace columns (letters, pointer and probe are 0 here).
      app::ProcessUsage usage = app::ReadProcessUsage();
      double shown = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
      std::fprintf(trace, "%.6f %ld 0 0 0 %.4f %ld %.1f %d %d\n", shown, frame, usage.cpuSeconds,
                   usage.wakeUps, usage.residentMiB, quads, quads);
      std::fflush(trace);
    }
  }
  if (trace) std::fclose(trace);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
