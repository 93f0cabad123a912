// Drawing through the offscreen renderer: a small scene's screenshot, draw
// order, masks that clip rotated and nested, filled pictures, looks of
// sprites, and drawing only when something drawn changed.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/mask.h"
#include "engine/render/material.h"
#include "engine/render/polygon.h"
#include "engine/render/raw_image.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

class DrawingTest : public RenderTest {
 protected:
  Camera& MakeCamera(Color background = kBlue) {
    SceneObject& eye = rt().CreateObject("Main Camera");
    eye.transform().SetLocalPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.orthographicSize = 5;  // 18 pixels per unit on the 180-pixel screen
    camera.backgroundColor = background;
    return camera;
  }
  SpriteRenderer& MakeSprite(const std::string& name, Color c, Vec2 at, int order = 0) {
    SceneObject& o = rt().CreateObject(name);
    o.transform().SetLocalPosition({at.x, at.y, 0});
    SpriteRenderer& sprite = o.AddComponent<SpriteRenderer>();
    sprite.SetSprite(SolidSprite(c));  // 100 px at 100 px per unit: one unit
    sprite.SetSortingOrder(order);
    return sprite;
  }
};

TEST_F(DrawingTest, ScreenshotShowsBackgroundSpritesAndInterface) {
  MakeCamera(kBlue);
  MakeSprite("Ball", kRed, {0, 0});  // screen (151..169, 81..99)
  SceneObject& canvas = MakeCanvas();
  // Bottom-left quarter of the reference area: screen (0..160, 0..90).
  auto& panel =
      MakeRect(canvas, "Panel", {0, 0}, {0, 0}, {640, 360}, {0, 0}, {0, 0}).AddComponent<Image>();
  panel.SetColor(kGreen);

  std::filesystem::path file = dataDir() / "scene.png";
  ASSERT_TRUE(service().SaveScreenshot(file.string()));
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> png(IMG_Load(file.string().c_str()),
                                                           SDL_FreeSurface);
  ASSERT_TRUE(png) << IMG_GetError();
  ASSERT_EQ(png->w, kWidth);
  ASSERT_EQ(png->h, kHeight);
  EXPECT_EQ(PixelAt(png.get(), 250, 150), ToPixel(kBlue));
  EXPECT_EQ(PixelAt(png.get(), 50, 50), ToPixel(kGreen));
  EXPECT_EQ(PixelAt(png.get(), 165, 95), ToPixel(kRed));
  // The interface draws over the scene.
  EXPECT_EQ(PixelAt(png.get(), 155, 85), ToPixel(kGreen));
  EXPECT_EQ(PixelAt(png.get(), 172, 95), ToPixel(kBlue));
}

TEST_F(DrawingTest, LaterSiblingsCanvasesAndSpritesDrawByOrder) {
  MakeCamera(kBlack);
  // Sprites: the higher sorting order wins whatever the creation order.
  MakeSprite("Front", kRed, {-6, 0}, 5);
  MakeSprite("Back", kGreen, {-6, 0}, 1);
  // Siblings on a canvas: the later one is on top.
  SceneObject& low = MakeCanvas("Low", 0);
  SceneObject& strip = MakeRect(low, "Strip", {0.5f, 0}, {1, 1}, {0, 0});  // right half
  MakeFill(strip, "First", kRed);
  Image& second = MakeFill(strip, "Second", kWhite);
  // A canvas made later but ordered lower is drawn below.
  SceneObject& high = MakeCanvas("High", 2);
  MakeRect(high, "Corner", {0.75f, 0.75f}, {1, 1}, {0, 0}).AddComponent<Image>().SetColor(kGreen);
  SceneObject& under = MakeCanvas("Under", 1);
  MakeRect(under, "Corner", {0.75f, 0.75f}, {1, 1}, {0, 0}).AddComponent<Image>().SetColor(kBlue);

  auto shot = Capture();
  EXPECT_EQ(PixelAt(shot.get(), 160 - 108, 90), ToPixel(kRed)) << "sprite order";
  EXPECT_EQ(PixelAt(shot.get(), 200, 60), ToPixel(kWhite)) << "later sibling on top";
  EXPECT_EQ(PixelAt(shot.get(), 300, 170), ToPixel(kGreen)) << "canvas order";

  second.transform().SetAsFirstSibling();
  shot = Capture();
  EXPECT_EQ(PixelAt(shot.get(), 200, 60), ToPixel(kRed)) << "after moving the sibling first";
}

TEST_F(DrawingTest, CameraAndWorldCanvasesSortWithSprites) {
  MakeCamera(kBlack);
  MakeSprite("Ball", kRed, {0, 0}, 1);
  SceneObject& behind = MakeCanvas("Behind", 0, RenderMode::ScreenSpaceCamera);
  Image& backdrop = MakeFill(behind, "Backdrop", kBlue);
  // A world-space sign, 200 x 100 units at a hundredth of a unit each: two
  // by one world units around (-4, 2).
  SceneObject& sign = rt().CreateObject("Sign");
  Canvas& signCanvas = sign.AddComponent<Canvas>();
  signCanvas.renderMode = RenderMode::WorldSpace;
  signCanvas.sortingOrder = 3;
  sign.transform().SetRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {-4, 2}});
  sign.transform().SetLocalScale({0.01f, 0.01f, 1});
  MakeFill(sign, "Board", kGreen);

  auto shot = Capture();
  EXPECT_EQ(PixelAt(shot.get(), 160, 90), ToPixel(kRed))
      << "the sprite orders above the camera canvas";
  EXPECT_EQ(PixelAt(shot.get(), 20, 20), ToPixel(kBlue)) << "the camera canvas covers the view";
  EXPECT_EQ(PixelAt(shot.get(), 160 - 4 * 18 + 15, 90 + 2 * 18 + 6), ToPixel(kGreen))
      << "inside the sign";
  EXPECT_EQ(PixelAt(shot.get(), 160 - 4 * 18 + 21, 90 + 2 * 18), ToPixel(kBlue))
      << "beside the sign";

  behind.GetComponent<Canvas>()->sortingOrder = 2;
  EXPECT_TRUE(service().needsRedraw()) << "a canvas's sorting order is a drawn property";
  EXPECT_EQ(PixelAt(Capture().get(), 160, 90), ToPixel(kBlue));
  backdrop.SetColor({0, 0, 1, 0});
  EXPECT_EQ(PixelAt(Capture().get(), 160, 90), ToPixel(kRed))
      << "a transparent picture shows what is below";
}

TEST_F(DrawingTest, ClippingARotatedQuadKeepsTheOverlapWithInterpolatedUvs) {
  // A 100-unit square and a mask of the same square turned by 45 degrees:
  // the overlap is a regular octagon of area (2 sqrt 2 - 2) s^2.
  std::vector<Vertex> quad{
      {{0, 0}, {0, 0}}, {{0, 100}, {0, 1}}, {{100, 100}, {1, 1}}, {{100, 0}, {1, 0}}};
  // A diamond touching the square's edges is the overlap itself.
  std::vector<Vec2> mask = {{50, 0}, {0, 50}, {50, 100}, {100, 50}};
  std::vector<Vertex> clipped = ClipPolygon(quad, mask);
  ASSERT_EQ(clipped.size(), 4u) << "a diamond inside the square";
  mask = {{50, 50 - 70.7107f}, {50 - 70.7107f, 50}, {50, 50 + 70.7107f}, {50 + 70.7107f, 50}};
  clipped = ClipPolygon(quad, mask);
  ASSERT_EQ(clipped.size(), 8u);
  std::vector<Vec2> points;
  for (const Vertex& v : clipped) {
    points.push_back(v.position);
    EXPECT_NEAR(v.uv.x, v.position.x / 100, 1e-4f);
    EXPECT_NEAR(v.uv.y, v.position.y / 100, 1e-4f);
  }
  EXPECT_NEAR(std::fabs(PolygonArea(points)), (2 * std::sqrt(2.0f) - 2) * 10000, 1.0f);

  // Nested masks clip to the overlap; disjoint ones clip everything away.
  std::vector<Vec2> inner{{90, 0}, {90, 100}, {200, 100}, {200, 0}};
  std::vector<Vec2> both = ClipPolygon(std::span<const Vec2>(points), inner);
  EXPECT_GT(both.size(), 2u);
  EXPECT_LT(std::fabs(PolygonArea(both)), 10 * 100);
  std::vector<Vec2> far{{300, 300}, {300, 400}, {400, 400}, {400, 300}};
  EXPECT_TRUE(ClipPolygon(quad, far).empty());
}

TEST_F(DrawingTest, MasksClipChildrenToTheirRotatedRectAndNest) {
  MakeCamera(kBlack);
  SceneObject& canvas = MakeCanvas();
  // A 400-unit (100-pixel) mask turned 45 degrees at the centre of the screen.
  SceneObject& window = MakeRect(canvas, "Window", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
  window.transform().SetLocalEulerAngles({0, 0, 45});
  window.AddComponent<Mask>().SetShowMaskGraphic(false);
  window.AddComponent<Image>().SetColor(kWhite);  // the mask's own look, hidden
  SceneObject& page = MakeRect(window, "Page", {0.5f, 0.5f}, {0.5f, 0.5f}, {2000, 2000});
  page.transform().SetLocalEulerAngles({0, 0, -45});
  page.AddComponent<Image>().SetColor(kRed);

  auto shot = Capture();
  EXPECT_EQ(PixelAt(shot.get(), 160, 90), ToPixel(kRed));
  EXPECT_EQ(PixelAt(shot.get(), 160 + 65, 90), ToPixel(kRed)) << "inside the diamond's tip";
  EXPECT_EQ(PixelAt(shot.get(), 160 + 45, 90 + 45), ToPixel(kBlack))
      << "the unrotated rect's corner is clipped";
  EXPECT_EQ(PixelAt(shot.get(), 10, 10), ToPixel(kBlack));

  // A mask inside the mask: only the overlap of both shows.
  SceneObject& slot = MakeRect(page, "Slot", {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 100}, {400, 0});
  slot.AddComponent<Mask>();
  slot.AddComponent<Image>().SetColor(kGreen);
  MakeFill(slot, "Inside", kBlue);
  shot = Capture();
  EXPECT_EQ(PixelAt(shot.get(), 190, 90), ToPixel(kBlue)) << "in both masks";
  EXPECT_EQ(PixelAt(shot.get(), 245, 90), ToPixel(kBlack)) << "in the slot, outside the window";
  EXPECT_EQ(PixelAt(shot.get(), 190, 110), ToPixel(kRed)) << "in the window, outside the slot";
}

TEST_F(DrawingTest, FilledImagesCoverTheirFractionFromTheOrigin) {
  using FM = Image::FillMethod;
  struct Case {
    FM method;
    int origin;
    bool clockwise;
    float amount;
    float area;     // fraction of the square
    Vec2 centroid;  // of the filled part, the square spanning -50..50
  };
  const Case cases[] = {
      {FM::Horizontal, 0, true, 0.25f, 0.25f, {-37.5f, 0}},
      {FM::Horizontal, 1, true, 0.25f, 0.25f, {37.5f, 0}},
      {FM::Vertical, 1, true, 0.5f, 0.5f, {0, 25}},
      {FM::Radial360, 0, true, 0.25f, 0.25f, {-25, -25}},  // from the bottom towards the left
      {FM::Radial360, 0, false, 0.25f, 0.25f, {25, -25}},  // from the bottom towards the right
      {FM::Radial360, 2, true, 0.75f, 0.75f, {8.333f, -8.333f}},  // all but the top-left
      {FM::Radial360, 0, true, 0.125f, 0.125f, {-16.667f, -33.333f}},
      {FM::Radial180, 0, true, 0.5f, 0.5f, {-25, 0}},  // the left half, from the bottom edge
      {FM::Radial90, 0, true, 0.5f, 0.5f, {-16.667f, 16.667f}},  // the upper-left triangle
      {FM::Radial360, 1, true, 0, 0, {0, 0}},
      {FM::Radial360, 1, true, 1, 1, {0, 0}},
  };
  SceneObject& canvas = MakeCanvas();
  Image& image =
      MakeRect(canvas, "Fill", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}).AddComponent<Image>();
  image.SetType(Image::Type::Filled);
  for (const Case& c : cases) {
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    float area = 0;
    Vec2 moment;
    for (const auto& polygon : image.LocalPolygons()) {
      std::vector<Vec2> points;
      for (const Vertex& v : polygon) {
        points.push_back(v.position);
        EXPECT_NEAR(v.uv.x, (v.position.x + 50) / 100, 1e-4f);
      }
      // Centroid of a convex polygon by a fan of triangles.
      for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        float a = PolygonArea(std::vector<Vec2>{points[0], points[i], points[i + 1]});
        area += std::fabs(a);
        moment += (points[0] + points[i] + points[i + 1]) * (std::fabs(a) / 3);
      }
    }
    std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " +
                       std::to_string(c.origin) + " amount " + std::to_string(c.amount);
    EXPECT_NEAR(area / 10000, c.area, 1e-3f) << what;
    if (area > 0) {
      EXPECT_NEAR(moment.x / area, c.centroid.x, 0.05f) << what;
      EXPECT_NEAR(moment.y / area, c.centroid.y, 0.05f) << what;
    }
  }

  // On screen: half a horizontal fill from the left.
  image.SetFillMethod(FM::Horizontal);
  image.SetFillOrigin(0);
  image.SetFillAmount(0.5f);
  image.SetColor(kGreen);
  auto shot = Capture();
  EXPECT_EQ(PixelAt(shot.get(), 160 - 6, 90), ToPixel(kGreen));
  EXPECT_EQ(PixelAt(shot.get(), 160 + 6, 90), ToPixel(kBlack));
}

TEST_F(DrawingTest, SpriteLookCanBeSwappedToHighlighted) {
  MakeCamera(kBlack);
  SpriteRenderer& sprite = MakeSprite("Card", {0.4f, 0.4f, 0.4f, 1}, {0, 0});
  Pixel normal = PixelAt(Capture().get(), 160, 90);
  EXPECT_TRUE(Near(normal, ToPixel({0.4f, 0.4f, 0.4f, 1}))) << normal;

  sprite.SetMaterial(Material::Highlighted());
  EXPECT_TRUE(service().needsRedraw());
  Pixel lit = PixelAt(Capture().get(), 160, 90);
  EXPECT_GT(lit.r, normal.r * 1.3) << lit;
  EXPECT_GT(lit.g, normal.g * 1.3) << lit;

  sprite.SetMaterial(Material::Normal());
  EXPECT_EQ(PixelAt(Capture().get(), 160, 90), normal);
  // Flipping and colours reach the picture too.
  sprite.SetColor({1, 0, 0, 1});
  EXPECT_EQ(PixelAt(Capture().get(), 160, 90), (Pixel{102, 0, 0, 255}));
}

TEST_F(DrawingTest, OffscreenFramesAreDrawnOnlyForScreenshotsAndOnlyWhenChanged) {
  MakeCamera(kBlack);
  SceneObject& canvas = MakeCanvas();
  Image& image = MakeFill(canvas, "Cover", kRed);
  Frames(5);
  EXPECT_EQ(service().framesDrawn(), 0u) << "headless frames draw nothing";

  auto shot = Capture();
  EXPECT_EQ(service().framesDrawn(), 1u);
  EXPECT_FALSE(service().needsRedraw());
  shot = Capture();
  EXPECT_EQ(service().framesDrawn(), 1u) << "nothing changed: the last frame is reused";

  // Every kind of change asks for a frame.
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"colour", [&] { image.SetColor(kGreen); }},
      {"move",
       [&] {
         image.transform().SetLocalPosition({5, 0, 0});
       }},
      {"switched off", [&] { image.object().SetActive(false); }},
      {"switched on", [&] { image.object().SetActive(true); }},
      {"component off", [&] { image.SetEnabled(false); }},
      {"component on", [&] { image.SetEnabled(true); }},
      {"new object", [&] { MakeFill(canvas, "More", kBlue); }},
      {"screen size", [&] { service().SetScreenSize(kWidth, kHeight + 2); }},
  };
  for (const Change& change : changes) {
    change.apply();
    EXPECT_TRUE(service().needsRedraw()) << change.what;
    shot = Capture();
    EXPECT_FALSE(service().needsRedraw()) << change.what;
  }
  EXPECT_EQ(shot->h, kHeight + 2);
}

TEST_F(DrawingTest, ValuesSetAgainOrMovedAwayAndBackDrawNothingNew) {
  // A finger resting on a turning page sets the same placement every frame,
  // through a round of reparenting; no frame must be drawn for that.
  MakeCamera(kBlack);
  SceneObject& canvas = MakeCanvas();
  Image& page = MakeFill(canvas, "Page", kRed);
  SceneObject& fold =
      MakeRect(canvas, "Fold", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}, {0.5f, 0.5f});
  Transform& t = page.transform();
  t.SetLocalEulerAngles({0, 0, 30});
  (void)Capture();
  ASSERT_FALSE(service().needsRedraw());
  uint64_t placements = Transform::ChangeCount();
  t.SetLocalPosition(t.localPosition());
  t.SetLocalEulerAngles(t.localEulerAngles());
  t.SetLocalScale(t.localScale());
  t.SetAnchoredPosition(t.anchoredPosition());
  t.SetSizeDelta(t.sizeDelta());
  t.SetPivot(t.rectData()->pivot);
  t.SetRect(*t.rectData());
  t.SetParent(&canvas.transform());
  t.SetSiblingIndex(t.GetSiblingIndex());
  EXPECT_EQ(Transform::ChangeCount(), placements) << "setting what is there changes nothing";

  t.SetParent(&fold.transform());
  t.SetParent(&canvas.transform());
  t.SetSiblingIndex(0);
  Vec3 at = t.localPosition();
  t.SetLocalPosition(at + Vec3{40, 0, 0});
  t.SetLocalPosition(at);
  EXPECT_FALSE(service().needsRedraw()) << "it ends where it was drawn";
  t.SetLocalPosition(at + Vec3{1, 0, 0});
  EXPECT_TRUE(service().needsRedraw());
}

TEST_F(DrawingTest, LargeRotatedPicturesDrawInSoftware) {
  // SDL's software renderer crashes on large textured triangles unless the
  // drawer cuts them up; a full page of a big picture, turned, must draw.
  service().SetScreenSize(1280, 720);
  MakeCamera(kBlack);
  SceneObject& canvas = MakeCanvas();
  for (int size : {1024, 2048, 4096}) {
    Image& page = MakeFill(canvas, "Page", kWhite);
    page.SetSprite(SolidSprite(kGreen, size, size / 2));
    page.transform().SetLocalEulerAngles({0, 0, 3});
    auto shot = Capture();
    EXPECT_EQ(PixelAt(shot.get(), 640, 360), ToPixel(kGreen)) << size;
    EXPECT_EQ(PixelAt(shot.get(), 1279, 2), ToPixel(kBlack))
        << size << ": the turned page leaves a corner free";
    rt().DestroyNow(page.object());
  }
}

TEST_F(DrawingTest, RawImageShowsAWindowOfItsPicture) {
  MakeCamera(kBlack);
  // A picture whose left half is red and right half green.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, 32, 64}, right{32, 0, 32, 64};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  auto picture = std::make_shared<Sprite>(Picture::FromSurface(s, "halves"));
  SceneObject& canvas = MakeCanvas();
  RawImage& raw = MakeFill(canvas, "Unused", kBlack).object().AddComponent<RawImage>();
  raw.SetTexture(picture);
  raw.SetUvRect({0.5f, 0, 0.5f, 1});
  EXPECT_EQ(PixelAt(Capture().get(), 20, 90), ToPixel(kGreen));
  raw.SetUvRect({0, 0, 0.5f, 1});
  EXPECT_EQ(PixelAt(Capture().get(), 300, 90), ToPixel(kRed));
}

}  // namespace
