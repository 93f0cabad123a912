#pragma once
// A runtime with the drawing types registered and an offscreen render
// service, plus small builders for canvases, rect nodes and solid pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite.h"
#include "tests/support/runtime_fixture.h"

namespace rendertest {

/// 8-bit colour of a pixel.
struct Pixel {
  int r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

/// Close enough to the expected colour (filtering and rounding).
inline bool Near(const Pixel& a, const Pixel& b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

inline Pixel ToPixel(engine::Color c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(engine::Clamp01(v) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

/// The pixel at (x, y) with y counted upward from the bottom row.
inline Pixel PixelAt(SDL_Surface* surface, int x, int yUp) {
  int row = surface->h - 1 - yUp;
  const auto* p = static_cast<const Uint8*>(surface->pixels) + row * surface->pitch + x * 4;
  Uint8 r, g, b, a;
  SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), surface->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

/// A picture of one colour.
inline std::shared_ptr<engine::Sprite> SolidSprite(engine::Color c, int w = 100, int h = 100) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  Pixel p = ToPixel(c);
  SDL_FillRect(s, nullptr,
               SDL_MapRGBA(s->format, static_cast<Uint8>(p.r), static_cast<Uint8>(p.g),
                           static_cast<Uint8>(p.b), static_cast<Uint8>(p.a)));
  return std::make_shared<engine::Sprite>(engine::Picture::FromSurface(s, "solid"), "solid");
}

inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kBlack{0, 0, 0, 1};

class RenderTest : public testsupport::RuntimeTest {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;

  void SetUp() override {
    RuntimeTest::SetUp();
    auto service = engine::RenderService::CreateOffscreen(kWidth, kHeight);
    ASSERT_TRUE(service);
    service_ = &rt().AddService(std::move(service));
  }

  engine::RenderService& service() { return *service_; }

  /// A screen-space overlay canvas scaled from 1280x720 (a quarter on the test screen).
  engine::SceneObject& MakeCanvas(
      const std::string& name = "Canvas", int sortingOrder = 0,
      engine::RenderMode mode = engine::RenderMode::ScreenSpaceOverlay) {
    engine::SceneObject& o = rt().CreateObject(name);
    o.AddComponent<engine::CanvasScaler>();
    auto& canvas = o.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.renderMode = mode;
    canvas.UpdateLayout(service().screenSize());
    return o;
  }

  /// A rect node under a parent.
  engine::SceneObject& MakeRect(engine::SceneObject& parent, const std::string& name,
                                engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 size,
                                engine::Vec2 position = {}, engine::Vec2 pivot = {0.5f, 0.5f}) {
    engine::SceneObject& o = rt().CreateObject(name, &parent);
    engine::RectData r;
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.pivot = pivot;
    r.sizeDelta = size;
    r.anchoredPosition = position;
    o.transform().SetRect(r);
    return o;
  }

  /// A rect node filling its parent, with a solid image.
  engine::Image& MakeFill(engine::SceneObject& parent, const std::string& name, engine::Color c) {
    auto& image = MakeRect(parent, name, {0, 0}, {1, 1}, {0, 0}).AddComponent<engine::Image>();
    image.SetColor(c);
    return image;
  }

  /// The screen as a surface (freed by the holder).
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> Capture() {
    return {service().CaptureSurface(), SDL_FreeSurface};
  }

 private:
  engine::RenderService* service_ = nullptr;
};

}  // namespace rendertest
