// Large pictures on the software renderer, which draws them cut into screen
// tiles: the tiles meet without a gap and a turned picture stays turned
// inside every tile.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mask.h"
#include "tests/engine/render/render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

constexpr float kPi = 3.14159265f;

class TiledDrawingTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    service().SetScreenSize(1280, 720);
    canvas_ = &MakeCanvas();
    MakeFill(*canvas_, "Background", kRed);
  }

  SceneObject& canvas() { return *canvas_; }

  /// A page of `size` reference pixels at `offset` from the centre, turned by
  /// `degrees` about its centre.
  Image& MakePage(Vec2 size, Vec2 offset, float degrees, std::shared_ptr<Sprite> picture) {
    SceneObject& o = MakeRect(canvas(), "Page", {0.5f, 0.5f}, {0.5f, 0.5f}, size, offset);
    o.transform().SetLocalEulerAngles({0, 0, degrees});
    Image& page = o.AddComponent<Image>();
    page.SetSprite(std::move(picture));
    return page;
  }

  /// A picture whose left half is one colour and right half another.
  static std::shared_ptr<Sprite> Halves(Color left, Color right, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto fill = [s](SDL_Rect r, Color c) {
      Pixel p = ToPixel(c);
      SDL_FillRect(s, &r,
                   SDL_MapRGBA(s->format, static_cast<Uint8>(p.r), static_cast<Uint8>(p.g),
                               static_cast<Uint8>(p.b), 255));
    };
    fill({0, 0, w / 2, h}, left);
    fill({w / 2, 0, w - w / 2, h}, right);
    return std::make_shared<Sprite>(Picture::FromSurface(s, "halves"), "halves");
  }

 private:
  SceneObject* canvas_ = nullptr;
};

// Screen point (y up) of a point given in the page's own frame (from its centre).
Vec2 OnPage(Vec2 centre, float degrees, Vec2 local) {
  float a = degrees * kPi / 180.0f;
  return {centre.x + local.x * std::cos(a) - local.y * std::sin(a),
          centre.y + local.x * std::sin(a) + local.y * std::cos(a)};
}

TEST_F(TiledDrawingTest, NearlyStraightPagesShowNoSeamBetweenTiles) {
  // Slightly turned (and straight but off the pixel grid) pages over a red
  // background: inside a page, away from its border, every pixel has the
  // colour of its centre; no red shows through and, for a see-through page,
  // no pixel is drawn twice. Both tile sizes (small and very large textures)
  // are covered.
  struct Case {
    float degrees;
    Vec2 offset;
    int textureSize;
    float opacity;
  };
  const Case cases[] = {
      {0.3f, {0.37f, 0.61f}, 1024, 1},  {0.8f, {-0.5f, 0.25f}, 1024, 1},
      {1.5f, {0.1f, -0.3f}, 1024, 1},   {-2.0f, {0.7f, 0.45f}, 1024, 1},
      {0.5f, {0.2f, 0.8f}, 4096, 1},    {-1.2f, {-0.4f, 0.3f}, 4096, 1},
      {0.0f, {0.4f, 0.7f}, 1024, 1},    {0.0f, {-0.3f, 0.45f}, 4096, 1},
      {0.6f, {0.3f, 0.2f}, 1024, 0.5f}, {0.0f, {0.6f, 0.3f}, 4096, 0.5f},
  };
  const Vec2 size{1100, 600};
  constexpr float kBorder = 2.5f;  // pixels left out along the page's edges
  for (const Case& c : cases) {
    Image& page =
        MakePage(size, c.offset, c.degrees, SolidSprite(kGreen, c.textureSize, c.textureSize / 2));
    page.SetColor({1, 1, 1, c.opacity});
    auto shot = Capture();
    Vec2 centre = Vec2{640, 360} + c.offset;
    Pixel expected = PixelAt(shot.get(), 640, 360);
    if (c.opacity >= 1) {
      EXPECT_EQ(expected, ToPixel(kGreen));
    }
    float a = -c.degrees * kPi / 180.0f;
    int wrong = 0;
    std::string first;
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) {
        // The pixel centre in the page's frame.
        Vec2 d = Vec2{x + 0.5f, y + 0.5f} - centre;
        Vec2 local{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
        if (std::fabs(local.x) > size.x / 2 - kBorder || std::fabs(local.y) > size.y / 2 - kBorder)
          continue;
        if (PixelAt(shot.get(), x, y) != expected && wrong++ == 0)
          first = std::to_string(x) + ", " + std::to_string(y);
      }
    EXPECT_EQ(wrong, 0) << c.degrees << " degrees, texture " << c.textureSize << ", opacity "
                        << c.opacity << ": first wrong pixel at (" << first << ") counting y up";
    rt().DestroyNow(page.object());
  }
}

TEST_F(TiledDrawingTest, TurnedPicturesStayTurnedInsideEveryTile) {
  // A red|green picture turned by 8 degrees: its dividing line runs along the
  // turned page, also through tiles lying wholly inside it, and through a
  // straight mask smaller than a tile.
  constexpr float kDegrees = 8.0f;
  auto picture = Halves(kRed, kGreen, 1024, 512);
  auto checkDivide = [&](Vec2 centre, float halfLength, const char* where) {
    auto shot = Capture();
    for (float along = -halfLength; along <= halfLength; along += halfLength / 4) {
      Vec2 left = OnPage(centre, kDegrees, {-6, along});
      Vec2 right = OnPage(centre, kDegrees, {6, along});
      EXPECT_EQ(PixelAt(shot.get(), static_cast<int>(left.x), static_cast<int>(left.y)),
                ToPixel(kRed))
          << where << ", " << along << " along the dividing line";
      EXPECT_EQ(PixelAt(shot.get(), static_cast<int>(right.x), static_cast<int>(right.y)),
                ToPixel(kGreen))
          << where << ", " << along << " along the dividing line";
    }
  };
  MakeFill(canvas(), "Cover", kBlue);
  Image& page = MakePage({1280, 720}, {}, kDegrees, picture);
  checkDivide({640, 360}, 300, "whole page");
  rt().DestroyNow(page.object());

  SceneObject& mask = MakeRect(canvas(), "Window", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
  mask.AddComponent<Mask>();
  SceneObject& inner = MakeRect(mask, "Page", {0.5f, 0.5f}, {0.5f, 0.5f}, {1280, 720});
  inner.transform().SetLocalEulerAngles({0, 0, kDegrees});
  inner.AddComponent<Image>().SetSprite(picture);
  checkDivide({640, 360}, 80, "masked page");
}

}  // namespace
