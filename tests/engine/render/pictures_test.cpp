// Pictures through the content file system: PNG and SVG sprites by resource
// path (also from JSON scenes), vector pictures rasterised near the size they
// are drawn, and missing or broken pictures reported without a crash.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content_scene_source.h"
#include "engine/content/resources.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_cache.h"
#include "tests/engine/render/render_fixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// A plain red picture, exactly twice as wide as high, so its colour and its proportions can both
// be checked after rasterising.
constexpr const char* kBadge =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
    R"(<rect width="40" height="20" fill="#ff0000"/></svg>)";

// Writes a small content folder for each test and mounts it, so the pictures go through the same
// loading by resource path as real content.
class PicturesTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    root_ = testsupport::MakeTempFolder("storybook-pictures");
    std::filesystem::create_directories(root_ / "pictures");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 10, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    IMG_SavePNG(s, (root_ / "pictures" / "leaf.png").c_str());
    SDL_FreeSurface(s);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before anything loads it. The same holds for the two written below.
    std::ofstream(root_ / "pictures" / "badge.svg") << kBadge;
    std::ofstream(root_ / "pictures" / "broken.png") << "not a picture";
    std::ofstream(root_ / "pictures" / "glow.material.json")
        << R"({"tint": "#FF8080", "glow": [0.2, 0.2, 0.2, 1]})";
    Resources::Mount(std::make_shared<DiskFileSystem>(root_));
  }
  void TearDown() override {
    // Loaded sprites are shared by path, so without this a later test could be given one from a
    // folder that no longer exists.
    Resources::ClearCache();
    // With an error code the removal reports failure instead of throwing, so a leftover folder
    // cannot fail the test or skip the base teardown.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
    RenderTest::TearDown();
  }
  std::filesystem::path root_;
};

TEST_F(PicturesTest, SpritesLoadFromPngAndSvgByResourcePath) {
  // Resource paths leave out the extension: the same form finds leaf.png, badge.svg and
  // glow.material.json.
  std::shared_ptr<Sprite> leaf = Resources::Load<Sprite>("pictures/leaf");
  ASSERT_TRUE(leaf);
  EXPECT_EQ(leaf->size(), Vec2(30, 10));
  EXPECT_FALSE(leaf->picture()->isVector());
  EXPECT_EQ(leaf->pixelsPerUnit(), 100);
  // Compares the pointers, not the contents: a second load must return the very same sprite.
  EXPECT_EQ(Resources::Load<Sprite>("pictures/leaf"), leaf) << "loaded once and shared";

  std::shared_ptr<Sprite> badge = Resources::Load<Sprite>("pictures/badge");
  ASSERT_TRUE(badge);
  EXPECT_TRUE(badge->picture()->isVector());
  EXPECT_EQ(badge->size(), Vec2(40, 20));

  // Cleared so that the checks below can only be met by messages from the two failing loads.
  Log::Clear();
  EXPECT_FALSE(Resources::Load<Sprite>("pictures/absent"));
  EXPECT_TRUE(Log::Contains("pictures/absent"));
  EXPECT_FALSE(Resources::Load<Sprite>("pictures/broken"));
  EXPECT_TRUE(Log::Contains("broken"));

  std::shared_ptr<Material> glow = Resources::Load<Material>("pictures/glow");
  ASSERT_TRUE(glow);
  // The middle pair of digits in #FF8080 is hexadecimal 80, which is 128 of 255.
  EXPECT_FLOAT_EQ(glow->tint.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(glow->glow.r, 0.2f);
}

TEST_F(PicturesTest, VectorPicturesAreRasterisedAtTheDrawnSize) {
  std::shared_ptr<Sprite> badge = Resources::Load<Sprite>("pictures/badge");
  ASSERT_TRUE(badge);
  TextureCache& cache = service().textures();
  SDL_Texture* small = cache.Get(badge->picture(), 50, 25);
  SDL_Texture* large = cache.Get(badge->picture(), 400, 200);
  ASSERT_TRUE(small && large);
  int w = 0, h = 0;
  SDL_QueryTexture(small, nullptr, nullptr, &w, &h);
  // The texture may be larger than asked for but never smaller, so drawing it does not stretch it
  // up; the limit of 1.3 times keeps the waste small.
  EXPECT_GE(w, 50);
  EXPECT_LT(w, 50 * 1.3);
  // The 2:1 shape is kept, give or take the rounding of the height to whole pixels.
  EXPECT_NEAR(h * 2, w, 1);
  SDL_QueryTexture(large, nullptr, nullptr, &w, &h);
  EXPECT_GE(w, 400);
  EXPECT_LT(w, 400 * 1.3);
  // A slightly different size reuses the texture of its bucket.
  EXPECT_EQ(cache.Get(badge->picture(), 51, 25), small);
  // Buckets start at 16 and the lower bound stops at 4096, so 1 must give exactly 16 and 5000 may
  // give 4096. In between, a bucket is at most 27 percent above the request: 100 may give up to
  // 127.
  for (int pixels : {1, 16, 17, 100, 1000, 5000}) {
    int bucket = TextureCache::SizeBucket(pixels);
    EXPECT_GE(bucket, std::min(pixels, 4096));
    EXPECT_LE(bucket, std::max(16, static_cast<int>(pixels * 1.27)));
  }

  // Drawn on screen, the vector picture shows its colour.
  SceneObject& canvas = MakeCanvas();
  // White leaves the sprite's own colours unchanged, so the pixel read back must be the picture's
  // red.
  auto& image = MakeFill(canvas, "Badge", kWhite);
  image.SetSprite(badge);
  EXPECT_EQ(PixelAt(Capture().get(), 100, 100), ToPixel(kRed));
}

TEST_F(PicturesTest, ScenesReferToSpritesAndLooksByPath) {
  // The scene mixes the ways to name a look: "highlighted" stands for a built-in material,
  // "pictures/glow" for a file in the mounted folder. Values differ from plain ones where
  // possible, so a field that was skipped would show.
  nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 3}, {"type": "CanvasScaler"}],
     "children": [
       {"name": "Leaf", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        "components": [{"type": "Image", "sprite": "pictures/leaf", "color": "#FFFFFF80",
                        "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.5,
                        "raycastTarget": false},
                       {"type": "Mask", "showMaskGraphic": false}]}]},
    {"name": "Card", "components": [{"type": "SpriteRenderer", "sprite": "pictures/badge",
                                     "material": "highlighted", "sortingOrder": 2, "flipX": true}]},
    {"name": "Gem", "components": [{"type": "SpriteRenderer", "material": "pictures/glow"}]},
    {"name": "Eye", "components": [{"type": "Camera", "orthographicSize": 3, "backgroundColor": "#102030"}]}
  ]})");
  std::vector<std::unique_ptr<SceneObject>> roots;
  ASSERT_TRUE(SceneBuilder::BuildScene(scene, "test.json", roots));
  // Fatal, because the checks below index the roots, which come in the order of the scene's list.
  ASSERT_EQ(roots.size(), 4u);
  SceneObject* leaf = roots[0]->FindChild("Leaf");
  ASSERT_TRUE(leaf);
  auto* image = leaf->GetComponent<Image>();
  ASSERT_TRUE(image && image->sprite());
  EXPECT_EQ(image->sprite()->size(), Vec2(30, 10));
  EXPECT_EQ(image->type(), Image::Type::Filled);
  EXPECT_EQ(image->fillMethod(), Image::FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  EXPECT_FALSE(image->raycastTarget);
  // The last pair of digits in #FFFFFF80 is the alpha, again 128 of 255.
  EXPECT_NEAR(image->color().a, 128.0f / 255.0f, 1e-6f);
  auto* card = roots[1]->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(card);
  // Must be the shared built-in material itself, not an equal copy.
  EXPECT_EQ(card->material(), Material::Highlighted());
  EXPECT_EQ(card->sortingOrder(), 2);
  EXPECT_TRUE(card->flipX());
  auto* gem = roots[2]->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(gem && gem->material());
  // The file holds no name, so this one comes from the last part of its path.
  EXPECT_EQ(gem->material()->name, "glow");
  auto* eye = roots[3]->GetComponent<Camera>();
  ASSERT_TRUE(eye);
  EXPECT_EQ(eye->orthographicSize, 3.0f);

  // Unknown enumeration values are load errors, not silent defaults.
  nlohmann::json bad = nlohmann::json::parse(
      R"({"objects": [{"name": "X", "components": [{"type": "Image", "fillMethod": "Spiral"}]}]})");
  // The roots of the first scene and its messages are dropped, so what follows concerns the bad
  // scene alone.
  roots.clear();
  Log::Clear();
  EXPECT_FALSE(SceneBuilder::BuildScene(bad, "bad.json", roots));
  // The message has to quote the unknown value, so that whoever wrote the scene can find it.
  EXPECT_TRUE(Log::Contains("Spiral"));
}

}  // namespace
