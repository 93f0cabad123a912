// The texture cache: vector pictures read without being decoded and
// rasterised when drawn, a broken one reported once, textures no larger than
// the renderer takes, a memory bound that drops what was not drawn lately
// (never what the frame draws), pictures prepared ahead on the worker, and
// pictures left out of a scene's first frames until the worker has made them,
// and a picture drawn at a new size from the one held until the new is made.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture_cache.h"
#include "tests/engine/render/render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// A 2:1 picture: left half one colour, right half another, and a dot that
// tells one picture from another.
std::string TwoColours(const char* left, const char* right, int dot = 0) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
         R"(<rect width="20" height="20" fill=")" +
         std::string(left) + R"("/><rect x="20" width="20" height="20" fill=")" + right +
         R"("/><circle cx=")" + std::to_string(3 + dot % 34) +
         R"(" cy="3" r="2" fill="#000000"/></svg>)";
}

std::shared_ptr<Sprite> Vector(const std::string& svg, const std::string& name = "picture") {
  std::shared_ptr<Picture> picture = Picture::FromBytes(svg, name);
  return picture ? std::make_shared<Sprite>(picture, name) : nullptr;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b || a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<const Uint8*>(b->pixels) + y * b->pitch,
                    static_cast<std::size_t>(a->w) * 4) != 0)
      return false;
  return true;
}

int LogLinesWith(const std::string& text) {
  int count = 0;
  for (const auto& entry : Log::Entries())
    if (entry.message.find(text) != std::string::npos) ++count;
  return count;
}

class TextureCacheTest : public RenderTest {
 protected:
  TextureCache& cache() { return service().textures(); }
  /// An image filling the test screen (320x180: the 2:1 pictures are drawn 360 wide).
  Image& ScreenImage() { return MakeFill(MakeCanvas(), "Picture", kWhite); }
  /// The bytes of one screen-filling 2:1 picture's texture.
  static std::size_t OneTexture() {
    int w = TextureCache::SizeBucket(360);
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(w / 2) * 4;
  }
};

TEST_F(TextureCacheTest, VectorsAreReadWithoutDecodingAndRasterisedWhenDrawn) {
  std::shared_ptr<Sprite> badge = Vector(TwoColours("#ff0000", "#00ff00"));
  ASSERT_TRUE(badge);
  EXPECT_EQ(badge->picture()->surface(), nullptr) << "no raster at load";
  EXPECT_EQ(badge->size(), Vec2(40, 20)) << "the size comes from the header";
  EXPECT_EQ(cache().size(), 0u);

  // Lengths in other units, read as the rasteriser reads them: no raster either.
  Log::Clear();
  std::shared_ptr<Sprite> metric = Vector(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="5mm"><rect width="9" height="9"/></svg>)",
      "metric");
  ASSERT_TRUE(metric);
  EXPECT_EQ(metric->size(), Vec2(38, 19));
  EXPECT_EQ(metric->picture()->surface(), nullptr);
  EXPECT_EQ(LogLinesWith("'metric'"), 0);

  Image& image = ScreenImage();
  image.SetSprite(badge);
  Surface shot = Capture();
  EXPECT_EQ(cache().size(), 1u) << "one raster, at the drawn size";
  EXPECT_TRUE(cache().Holds(badge->picture(), 320, 180));
  EXPECT_EQ(PixelAt(shot.get(), 40, 90), ToPixel(kRed));
  EXPECT_EQ(PixelAt(shot.get(), 280, 90), ToPixel(kGreen));
}

TEST_F(TextureCacheTest, AVectorThatDoesNotRasteriseIsReportedOnce) {
  // The header declares a size, but the rasteriser finds no picture.
  std::shared_ptr<Sprite> broken = Vector(R"(<svgx width="40" height="20"></svgx>)", "broken");
  ASSERT_TRUE(broken);
  Image& image = ScreenImage();
  image.SetSprite(broken);
  Log::Clear();
  for (int size : {100, 320, 900}) {
    image.transform().SetSizeDelta({static_cast<float>(size), 0});
    EXPECT_EQ(PixelAt(Capture().get(), 160, 90), ToPixel(kBlack)) << "nothing drawn";
    rt().Frame(1.0 / 60);
  }
  EXPECT_EQ(LogLinesWith("'broken' cannot be shown"), 1);
}

TEST_F(TextureCacheTest, TexturesAreNoLargerThanTheRendererTakesAndKeepTheirShape) {
  cache().SetMaxTextureSize(64, 48);
  std::shared_ptr<Sprite> badge = Vector(TwoColours("#ff0000", "#00ff00"));
  std::shared_ptr<Sprite> solid = SolidSprite(kBlue, 100, 60);
  for (const auto& [sprite, width, height] :
       {std::tuple{badge, 64, 32}, std::tuple{solid, 64, 38}}) {
    SDL_Texture* texture = cache().Get(sprite->picture(), 320, 180);
    ASSERT_TRUE(texture);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
  }
  // Drawn over the whole screen, centred, both halves in place.
  Image& image = ScreenImage();
  image.SetSprite(badge);
  Surface shot = Capture();
  for (int x : {4, 150}) EXPECT_EQ(PixelAt(shot.get(), x, 90), ToPixel(kRed)) << x;
  for (int x : {170, 315}) EXPECT_EQ(PixelAt(shot.get(), x, 90), ToPixel(kGreen)) << x;
}

TEST_F(TextureCacheTest, AnUnusedPictureIsDroppedAndDrawsTheSameWhenItReturns) {
  cache().SetMemoryBound(OneTexture());
  std::shared_ptr<Sprite> first = Vector(TwoColours("#ff0000", "#00ff00", 1));
  std::shared_ptr<Sprite> second = Vector(TwoColours("#0000ff", "#ffff00", 2));
  Image& image = ScreenImage();
  image.SetSprite(first);
  Surface before = Capture();
  rt().Frame(1.0 / 60);

  image.SetSprite(second);
  Capture();
  EXPECT_FALSE(cache().Holds(first->picture(), 320, 180)) << "dropped for the new one";
  EXPECT_LE(cache().bytes(), cache().memoryBound());
  rt().Frame(1.0 / 60);

  image.SetSprite(first);
  Surface after = Capture();
  EXPECT_TRUE(SamePixels(before.get(), after.get()));
}

// Kept only to the bound, the pictures of every scene shown piled up over a
// long session: a scene change keeps those of the scene left (it may come
// back) and drops those of the scenes before it.
TEST_F(TextureCacheTest, ASceneChangeDropsThePicturesOfTheScenesBeforeTheOneLeft) {
  std::shared_ptr<Sprite> first = Vector(TwoColours("#ff0000", "#00ff00", 1), "first");
  std::shared_ptr<Sprite> second = Vector(TwoColours("#0000ff", "#ffff00", 2), "second");
  Image& image = ScreenImage();
  auto sceneChange = [this] {
    rt().Frame(1.0 / 60);
    service().OnSceneLoaded(rt().activeScene());
  };
  sceneChange();
  image.SetSprite(first);
  Capture();
  sceneChange();
  image.SetSprite(second);
  Capture();
  EXPECT_TRUE(cache().Holds(first->picture(), 320, 180)) << "the scene just left";
  sceneChange();
  EXPECT_FALSE(cache().Holds(first->picture(), 320, 180));
  EXPECT_TRUE(cache().Holds(second->picture(), 320, 180));
  EXPECT_EQ(cache().bytes(), OneTexture());
  image.SetSprite(first);
  EXPECT_EQ(PixelAt(Capture().get(), 280, 90), ToPixel(kGreen)) << "made again when it returns";
}

TEST_F(TextureCacheTest, TheBoundHoldsWhileDrawingManyPicturesButNeverDropsTheFramesOwn) {
  cache().SetMemoryBound(3 * OneTexture());
  Image& image = ScreenImage();
  for (int i = 0; i < 12; ++i) {
    image.SetSprite(Vector(TwoColours("#ff0000", "#00ff00", i), "p" + std::to_string(i)));
    EXPECT_EQ(PixelAt(Capture().get(), 280, 90), ToPixel(kGreen)) << i;
    EXPECT_LE(cache().bytes(), cache().memoryBound()) << i;
    rt().Frame(1.0 / 60);
  }

  // Two pictures in one frame that the bound cannot hold together: both show.
  cache().SetMemoryBound(OneTexture());
  SceneObject& canvas = MakeCanvas("Pair");
  Image& left = MakeRect(canvas, "Left", {0, 0}, {0.5f, 1}, {0, 0}).AddComponent<Image>();
  Image& right = MakeRect(canvas, "Right", {0.5f, 0}, {1, 1}, {0, 0}).AddComponent<Image>();
  image.object().SetActive(false);
  // Each is drawn 160 x 180: as tall as the screen, so as wide as one texture.
  left.SetSprite(Vector(TwoColours("#ff0000", "#ff0000", 20), "left"));
  right.SetSprite(Vector(TwoColours("#0000ff", "#0000ff", 21), "right"));
  Surface shot = Capture();
  EXPECT_EQ(PixelAt(shot.get(), 20, 90), ToPixel(kRed));
  EXPECT_EQ(PixelAt(shot.get(), 300, 90), ToPixel(kBlue));
  EXPECT_GT(cache().bytes(), cache().memoryBound()) << "over the bound for this frame only";
  rt().Frame(1.0 / 60);
  right.SetSprite(Vector(TwoColours("#0000ff", "#0000ff", 22), "next"));
  left.object().SetActive(false);
  Capture();
  EXPECT_LE(cache().bytes(), cache().memoryBound()) << "the next picture makes room";
}

TEST_F(TextureCacheTest, PreparedPicturesAreDrawnWithoutRasterisingInTheFrame) {
  std::shared_ptr<Sprite> ready = Vector(TwoColours("#ff0000", "#00ff00", 3));
  std::shared_ptr<Sprite> hurried = Vector(TwoColours("#ff0000", "#00ff00", 4));
  cache().Prepare(ready->picture(), 320, 180);
  cache().FinishPrepared();
  EXPECT_TRUE(cache().Holds(ready->picture(), 320, 180));
  EXPECT_FALSE(cache().Holds(ready->picture(), 100, 50)) << "prepared at the asked size only";

  Image& image = ScreenImage();
  image.SetSprite(ready);
  Surface prepared = Capture();
  EXPECT_EQ(cache().rasterisedWhileDrawing(), 0u);

  // Asked for while the worker may still have it: the same pixels either way.
  cache().Prepare(hurried->picture(), 320, 180);
  image.SetSprite(hurried);
  Surface drawn = Capture();
  EXPECT_LE(cache().rasterisedWhileDrawing(), 1u);
  EXPECT_EQ(PixelAt(drawn.get(), 40, 90), ToPixel(kRed));
  cache().FinishPrepared();
  EXPECT_EQ(cache().size(), 2u) << "one texture each, none made twice";
}

TEST_F(TextureCacheTest, WhileDeferringAPictureIsLeftOutUntilTheWorkerHasMadeIt) {
  Image& image = ScreenImage();
  image.SetSprite(Vector(TwoColours("#ff0000", "#00ff00", 5)));
  cache().SetDefersRasters(true);
  Surface first = Capture();
  EXPECT_NE(PixelAt(first.get(), 40, 90), ToPixel(kRed)) << "left out, not waited for";
  EXPECT_EQ(cache().rasterisedWhileDrawing(), 0u);
  EXPECT_TRUE(cache().AwaitsDeferred());

  // Once made, the next frame brings it in and draws again with it (nothing
  // else changed), and pictures are rasterised while drawing again.
  cache().FinishPrepared();
  service().Render();
  Surface drawn = Capture();
  EXPECT_EQ(PixelAt(drawn.get(), 40, 90), ToPixel(kRed));
  EXPECT_FALSE(cache().defersRasters());

  // A picture gone before the worker's turn is not awaited for ever.
  cache().SetDefersRasters(true);
  {
    std::shared_ptr<Sprite> gone = Vector(TwoColours("#ff0000", "#0000ff", 7));
    EXPECT_EQ(cache().Get(gone->picture(), 320, 180), nullptr);
  }
  cache().FinishPrepared();
  EXPECT_FALSE(cache().AwaitsDeferred());
}

TEST_F(TextureCacheTest, AResizedPictureIsDrawnFromTheSizeHeldUntilTheWorkerMakesTheNewOne) {
  cache().SetStandsInWhileResized(true);
  SceneObject& canvas = MakeCanvas();
  SceneObject& node = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {320, 160});
  Image& image = node.AddComponent<Image>();
  image.SetSprite(Vector(TwoColours("#ff0000", "#00ff00", 8)));
  Surface small = Capture();
  const uint64_t rasterised = cache().rasterisedWhileDrawing();

  // Grown open: the small texture stands in, nothing is rasterised in the
  // frame, nor made for a size that may be gone the next (a panel growing).
  node.transform().SetSizeDelta({960, 480});
  Surface grown = Capture();
  EXPECT_EQ(cache().rasterisedWhileDrawing(), rasterised);
  EXPECT_EQ(PixelAt(grown.get(), 60, 90), ToPixel(kRed)) << "drawn at its new size";
  cache().FinishPrepared();
  EXPECT_FALSE(cache().Holds(image.sprite()->picture(), 240, 120));

  // Still that size in the frames after: made on the worker, and the next
  // frame draws again with it.
  for (int frame = 1; frame < TextureCache::kFramesToHoldASize; ++frame) {
    rt().Frame(1.0 / 60);
    service().RequestRedraw();
    Capture();
  }
  EXPECT_EQ(cache().rasterisedWhileDrawing(), rasterised);
  cache().FinishPrepared();
  service().Render();
  EXPECT_TRUE(service().needsRedraw());
  Surface sharp = Capture();
  EXPECT_TRUE(cache().Holds(image.sprite()->picture(), 240, 120));
  EXPECT_EQ(PixelAt(sharp.get(), 60, 90), ToPixel(kRed));
}

// A 100x100 picture, clear but for a red square and a green bar off its middle.
std::shared_ptr<Sprite> MostlyClear() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  SDL_Rect square{60, 10, 20, 20}, bar{55, 40, 30, 6};
  SDL_FillRect(s, &square, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &bar, SDL_MapRGBA(s->format, 0, 255, 0, 160));
  return std::make_shared<Sprite>(Picture::FromSurface(s, "clear"), "clear");
}

TEST_F(TextureCacheTest, ClearMarginsAreLeftOutOfTexturesAndTheInkStaysInPlace) {
  // Left out for the window's renderer only; asked for here on the software one.
  EXPECT_FALSE(cache().leavesOutClearMargins());
  cache().SetLeavesOutClearMargins(true);
  std::shared_ptr<Sprite> picture = MostlyClear();
  SDL_Texture* texture = cache().Get(picture->picture(), 100, 100);
  ASSERT_TRUE(texture);
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 30 + 4) << "the ink and a ring of two clear pixels";
  EXPECT_EQ(h, 36 + 4);
  Rect held = TextureCache::HeldPart(texture);
  EXPECT_FLOAT_EQ(held.x, 0.53f);
  EXPECT_FLOAT_EQ(held.y, 0.52f) << "from the bottom";
  EXPECT_FLOAT_EQ(held.width, 0.34f);
  EXPECT_FLOAT_EQ(held.height, 0.4f);

  // Drawn stretched over the screen, upright and turned: the square, the
  // bar and the clear space between them where they belong, for a fraction
  // of the whole picture's fill.
  SceneObject& canvas = MakeCanvas();
  const Color backdrop{0.2f, 0.3f, 0.9f, 1};
  MakeFill(canvas, "Backdrop", backdrop);
  Image& image = MakeFill(canvas, "Picture", kWhite);
  image.SetSprite(picture);
  struct Spot {
    float degrees;
    int squareX, squareY, barX, barY, gapX, gapY;
  };
  for (const Spot& at :
       {Spot{0, 224, 144, 224, 106, 224, 121}, Spot{20, 202, 163, 216, 124, 211, 137}}) {
    image.transform().SetLocalEulerAngles({0, 0, at.degrees});
    Surface shot = Capture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(PixelAt(shot.get(), at.squareX, at.squareY), ToPixel(kRed)) << at.degrees;
    EXPECT_TRUE(Near(PixelAt(shot.get(), at.barX, at.barY), {19, 188, 85, 255})) << at.degrees;
    EXPECT_EQ(PixelAt(shot.get(), at.gapX, at.gapY), ToPixel(backdrop)) << at.degrees;
    EXPECT_LT(service().lastFrameCost().screensFilled, 1.5) << "the backdrop and the ink, not 2";
  }
}

TEST_F(TextureCacheTest, WithoutThreadsPreparedPicturesAreRasterisedBetweenFrames) {
  RasterWorker::UseThreads(false);
  struct Restore {
    ~Restore() { RasterWorker::UseThreads(true); }
  } restore;
  std::shared_ptr<Sprite> ready = Vector(TwoColours("#ff0000", "#00ff00", 5));
  std::shared_ptr<Sprite> later = Vector(TwoColours("#ff0000", "#00ff00", 6));
  cache().Prepare(ready->picture(), 320, 180);
  cache().AdoptPrepared();
  EXPECT_FALSE(cache().Holds(ready->picture(), 320, 180)) << "no raster is made by an upload";
  cache().RasterizeQueued(0);
  cache().AdoptPrepared();
  EXPECT_TRUE(cache().Holds(ready->picture(), 320, 180));

  Image& image = ScreenImage();
  image.SetSprite(ready);
  Surface drawn = Capture();
  EXPECT_EQ(cache().rasterisedWhileDrawing(), 0u);
  EXPECT_EQ(PixelAt(drawn.get(), 40, 90), ToPixel(kRed));

  cache().Prepare(later->picture(), 320, 180);
  cache().FinishPrepared();
  EXPECT_TRUE(cache().Holds(later->picture(), 320, 180)) << "finishing needs no thread either";
}

TEST_F(TextureCacheTest, AFullBleedPictureIsOpaqueDespiteItsRasterisedEdgeForTheWindowsRenderer) {
  // 5:2 drawn 103 wide: the raster's last row or column is only partly covered.
  auto picture = [](const std::string& shapes) {
    return Vector(R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="20" )"
                  R"(viewBox="0 0 50 20">)" +
                  shapes + "</svg>");
  };
  struct Case {
    const char* what;
    std::string shapes;
    bool opaque;
  };
  const Case cases[] = {
      {"one rectangle filling it", R"(<rect width="50" height="20" fill="#336699"/>)", true},
      {"two with a gap between them",
       R"(<rect width="24" height="20" fill="#336699"/><rect x="26" width="24" height="20" )"
       R"(fill="#336699"/>)",
       false},
  };
  cache().SetLeavesOutClearMargins(true);
  for (const Case& c : cases) {
    std::shared_ptr<Sprite> sprite = picture(c.shapes);
    ASSERT_TRUE(sprite) << c.what;
    SDL_Texture* texture = cache().Get(sprite->picture(), 103, 41);
    ASSERT_TRUE(texture) << c.what;
    EXPECT_EQ(TextureCache::IsOpaque(texture), c.opaque) << c.what;
  }
}

}  // namespace
