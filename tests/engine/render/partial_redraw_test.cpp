// Drawing only what changed: a small change redraws a small box of the kept
// frame and gives exactly the pixels a whole frame gives, over scaled and
// masked pictures and under text; a change it cannot bound, or a large one,
// redraws everything; a change nobody sees draws nothing; what an opaque
// layer hides is left out of a whole frame with the same pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "engine/content/file_system.h"
#include "engine/content/resources.h"
#include "engine/render/mask.h"
#include "engine/render/screen_box.h"
#include "engine/render/text_label.h"
#include "engine/render/texture_cache.h"
#include "tests/engine/render/render_fixture.h"

using namespace engine;
using rendertest::PixelAt;

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Squares of four colours, so a texel off under scaling shows.
std::shared_ptr<Sprite> CheckerSprite() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  const Uint32 colours[4] = {
      SDL_MapRGBA(s->format, 200, 40, 40, 255), SDL_MapRGBA(s->format, 40, 160, 60, 255),
      SDL_MapRGBA(s->format, 30, 60, 200, 255), SDL_MapRGBA(s->format, 240, 200, 30, 255)};
  for (int y = 0; y < 64; y += 4)
    for (int x = 0; x < 64; x += 4) {
      SDL_Rect square{x, y, 4, 4};
      // The colour index rises by 1 per column and by 3 per row, modulo 4, so squares sharing an
      // edge always differ. A picture shifted by one square either way cannot pass for the right
      // one.
      SDL_FillRect(s, &square, colours[(x / 4 + y / 4 * 3) % 4]);
    }
  return std::make_shared<Sprite>(Picture::FromSurface(s, "checker"), "checker");
}

// A hill: clear above a wavy top, opaque below it, as a far layer.
std::shared_ptr<Sprite> HillSprite() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 90, 60, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0);
  for (int x = 0; x < s->w; ++x) {
    SDL_Rect column{x, 6 + (x * 7) % 11, 1, s->h};
    SDL_FillRect(s, &column, SDL_MapRGBA(s->format, 60, 140, 50, 255));
  }
  return std::make_shared<Sprite>(Picture::FromSurface(s, "hill"), "hill");
}

// Where two frames first differ, or empty when they are the same.
std::string Difference(SDL_Surface* a, SDL_Surface* b) {
  // This must come first, since the loops use the size of the first frame to index both.
  if (a->w != b->w || a->h != b->h) return "different sizes";
  int count = 0;
  std::ostringstream first;
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x) {
      // Rows are stepped by pitch, as a surface may pad them, and each surface uses its own. A
      // pixel is 4 bytes, compared whole, alpha included.
      const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + 4 * x;
      const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + 4 * x;
      if (std::memcmp(pa, pb, 4) == 0) continue;
      // Only the first difference is described; later ones just raise the count. The row is
      // flipped for PixelAt, which counts from the bottom while this loop counts from the top.
      if (count++ == 0)
        first << "first at (" << x << ", " << y << " from the top): " << PixelAt(a, x, a->h - 1 - y)
              << " instead of " << PixelAt(b, x, b->h - 1 - y);
    }
  return count ? std::to_string(count) + " pixels differ, " + first.str() : "";
}

class PartialRedrawTest : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    Resources::Mount(std::make_shared<DiskFileSystem>(STORYBOOK_ASSETS_DIR));
    SceneObject& canvas = MakeCanvas();
    MakeFill(canvas, "Paper", {0.96f, 0.93f, 0.86f, 1});
    // A picture drawn at a size that is no whole number of its pixels.
    SceneObject& scaled =
        MakeRect(canvas, "Scaled", {0.5f, 0.5f}, {0.5f, 0.5f}, {333, 257}, {-250, 60});
    scaled.AddComponent<Image>().SetSprite(CheckerSprite());
    // A turned mask with a picture reaching past it, as a page leaf.
    SceneObject& leaf =
        MakeRect(canvas, "Leaf", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300}, {250, -40});
    leaf.transform().SetLocalEulerAngles({0, 0, 17});
    leaf.AddComponent<Mask>().SetShowMaskGraphic(false);
    leaf_ = &leaf;
    SceneObject& inside =
        MakeRect(leaf, "Inside", {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 360}, {30, 20});
    inside.transform().SetLocalEulerAngles({0, 0, -9});
    masked_ = &inside.AddComponent<Image>();
    masked_->SetSprite(CheckerSprite());
    // A text across both pictures.
    SceneObject& text = MakeRect(canvas, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 200}, {-20, 30});
    label_ = &text.AddComponent<TextLabel>();
    label_->SetFontSize(64);
    label_->SetColor({0.1f, 0.08f, 0.05f, 1});
    label_->SetText("Once upon a ti");
    SceneObject& badge =
        MakeRect(canvas, "Badge", {0.5f, 0.5f}, {0.5f, 0.5f}, {90, 70}, {-380, -230});
    badge_ = &badge.AddComponent<Image>();
    badge_->SetColor({0.3f, 0.5f, 0.9f, 0.7f});
    service().RenderFrame();
  }
  void TearDown() override {
    RenderTest::TearDown();
    Resources::Mount(nullptr);
  }

  // Draws the change, then a whole frame, and compares them.
  void ExpectSameAsWholeFrame(const std::string& what) {
    // Has to be read before RenderFrame, which replaces the partly redrawn frame. That whole frame
    // then serves as the starting point for the next case.
    Surface changed(service().ReadDrawnPixels(), SDL_FreeSurface);
    service().RenderFrame();
    Surface whole(service().ReadDrawnPixels(), SDL_FreeSurface);
    ASSERT_TRUE(changed && whole);
    EXPECT_EQ(Difference(changed.get(), whole.get()), "") << what;
  }
  // One side is widened before multiplying, so the product is worked out in 64 bits.
  [[nodiscard]] int64_t screenArea() const { return int64_t{kWidth} * kHeight; }

  SceneObject* leaf_ = nullptr;
  Image* masked_ = nullptr;
  TextLabel* label_ = nullptr;
  Image* badge_ = nullptr;
};

TEST_F(PartialRedrawTest, ASmallChangeRedrawsABoxWithTheSamePixelsAsAWholeFrame) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a letter typed", [&] { label_->SetText("Once upon a tim"); }},
      {"two more letters", [&] { label_->SetText("Once upon a time"); }},
      {"a letter taken back", [&] { label_->SetText("Once upon a tim"); }},
      {"a text grown to a second line",
       [&] { label_->SetText("Once upon a time there was a ball"); }},
      {"a colour over the scaled picture",
       [&] {
         badge_->SetColor({0.9f, 0.2f, 0.3f, 0.5f});
       }},
      {"a graphic moved away: its old and new places",
       [&] {
         // The box has to cover both places: without the old one the badge would stay visible
         // there as well.
         badge_->transform().SetAnchoredPosition({-120, -260});
       }},
      {"a picture inside the turned mask",
       [&] {
         masked_->SetColor({0.8f, 0.9f, 1.0f, 1});
       }},
  };
  // The cases build on each other: each starts from the whole frame drawn at the end of the one
  // before, so taking a letter back really shortens the text.
  for (const Case& c : cases) {
    c.change();
    ASSERT_TRUE(service().DrawChanges()) << c.what;
    ScreenBox box = service().lastFrameBox();
    EXPECT_GT(box.area(), 0) << c.what;
    // Less than half of the screen counts as a small box; an area equal to the whole screen would
    // mean the partial path was not taken.
    EXPECT_LT(box.area() * 2, screenArea()) << c.what << ": drawn whole";
    ExpectSameAsWholeFrame(c.what);
  }
}

TEST_F(PartialRedrawTest, ChangesItCannotBoundOrLargeOnesRedrawEverything) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a mask turned",
       [&] {
         leaf_->transform().SetLocalEulerAngles({0, 0, 12});
       }},
      {"a graphic switched off", [&] { badge_->SetEnabled(false); }},
      {"the window lost its contents", [&] { service().RequestRedraw(); }},
      {"the screen resized", [&] { service().SetScreenSize(kWidth + 40, kHeight); }},
      {"most of the screen changed",
       [&] {
         // An earlier case switched the badge off. It is switched on and drawn first, so that the
         // resize is the only pending change; otherwise the switching alone could cause the full
         // redraw.
         badge_->SetEnabled(true);
         service().RenderFrame();
         // Far larger than the canvas in both directions, so the changed box can be bounded but
         // covers too much to be worth drawing apart.
         badge_->transform().SetSizeDelta({2600, 1400});
       }},
  };
  for (const Case& c : cases) {
    c.change();
    ASSERT_TRUE(service().DrawChanges()) << c.what;
    // Asked for after the change, because the resizing case alters it and the cases after it keep
    // the new size.
    Vec2 size = service().screenSize();
    EXPECT_EQ(service().lastFrameBox(),
              (ScreenBox{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}))
        << c.what;
    ExpectSameAsWholeFrame(c.what);
  }
}

TEST_F(PartialRedrawTest, AChangeNobodySeesDrawsNothing) {
  EXPECT_FALSE(service().DrawChanges()) << "nothing changed";
  SceneObject& hidden = MakeRect(*leaf_->parent(), "Hidden", {0, 0}, {1, 1}, {0, 0});
  auto& label = hidden.AddComponent<TextLabel>();
  label.SetColor({0, 0, 0, 0});
  // Adding the node may itself call for a redraw, so that is settled here and only the new text is
  // left to judge.
  service().RenderFrame();
  uint64_t drawn = service().framesDrawn();
  label.SetText("nobody reads this");
  EXPECT_FALSE(service().DrawChanges()) << "a see-through text";
  hidden.SetActive(false);
  service().RenderFrame();
  // Taken again after the frame that settles the switching off, so the comparison below covers the
  // hidden text change alone.
  drawn = service().framesDrawn();
  label.SetText("nor this");
  EXPECT_FALSE(service().DrawChanges()) << "a text on a switched-off node";
  EXPECT_EQ(service().framesDrawn(), drawn);
  // The ignored change must not stay pending either, or an idle screen would keep asking for
  // frames.
  EXPECT_FALSE(service().needsRedraw());
}

TEST_F(PartialRedrawTest, WhatOpaqueLayersHideIsLeftOutWithTheSamePixels) {
  // A hill picture in two copies side by side over the lower part of
  // everything, and a solid ground with a gap over its foot.
  SceneObject& canvas = *leaf_->parent();
  SceneObject& left = MakeRect(canvas, "HillLeft", {0, 0}, {0.5f, 0.7f}, {0, 0});
  SceneObject& right = MakeRect(canvas, "HillRight", {0.5f, 0}, {1, 0.7f}, {0, 0});
  left.AddComponent<Image>().SetSprite(HillSprite());
  right.AddComponent<Image>().SetSprite(HillSprite());
  for (auto [from, to] : {std::pair{0.0f, 0.4f}, std::pair{0.55f, 1.0f}})
    MakeRect(canvas, "Ground", {from, 0}, {to, 0.2f}, {0, 0})
        .AddComponent<Image>()
        .SetColor({0.5f, 0.35f, 0.2f, 1});
  service().textures().SetLeavesOutClearMargins(true);
  service().SetHidesCoveredFill(false);
  service().RenderFrame();
  Surface drawnWhole(service().ReadDrawnPixels(), SDL_FreeSurface);
  const double wholeFill = service().lastFrameCost().screensFilled;
  service().SetHidesCoveredFill(true);
  service().RenderFrame();
  Surface hidden(service().ReadDrawnPixels(), SDL_FreeSurface);
  ASSERT_TRUE(drawnWhole && hidden);
  EXPECT_EQ(Difference(hidden.get(), drawnWhole.get()), "");
  // The paper under the hills and the ground, the hills under the ground.
  EXPECT_LT(service().lastFrameCost().screensFilled, wholeFill - 0.5)
      << wholeFill << " -> " << service().lastFrameCost().screensFilled;

  // Small changes over and under them, and a hill sinking, drawn alone
  // (whatever that saves here), give the pixels of a whole frame.
  service().SetWholeWhenAsCheap(false);
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a letter typed", [&] { label_->SetText("Once upon a tim"); }},
      {"a colour under the hills",
       [&] {
         badge_->SetColor({0.9f, 0.2f, 0.3f, 0.5f});
       }},
      {"a hill sinking, showing what it hid",
       [&] {
         right.transform().SetAnchorMax({1, 0.6f});
       }},
  };
  for (const Case& c : cases) {
    c.change();
    ASSERT_TRUE(service().DrawChanges()) << c.what;
    EXPECT_LT(service().lastFrameBox().area() * 2, screenArea()) << c.what << ": drawn whole";
    ExpectSameAsWholeFrame(c.what);
  }
}

TEST_F(PartialRedrawTest, ASmallChangeIsDrawnWholeWhereAWholeFrameFillsLittleMore) {
  // Drawn alone, a change costs its box and the copy of the kept frame to the
  // window, and a switch of drawing target.
  service().SetHidesCoveredFill(true);
  struct Case {
    const char* what;
    std::function<void()> scene;
    bool drawnAlone;
  };
  const Case cases[] = {
      {"the paper and a few pictures: a whole frame fills about as much",
       [&] { leaf_->SetActive(false); }, false},
      {"three veils over everything: a whole frame fills four screens",
       [&] {
         leaf_->SetActive(true);
         for (const char* name : {"Veil1", "Veil2", "Veil3"})
           MakeFill(*leaf_->parent(), name, {1, 1, 1, 0.2f});
       },
       true},
  };
  for (const Case& c : cases) {
    c.scene();
    service().RenderFrame();
    badge_->SetColor({0.9f, 0.2f, 0.3f, 0.5f + (c.drawnAlone ? 0.1f : 0.0f)});
    ASSERT_TRUE(service().DrawChanges()) << c.what;
    EXPECT_EQ(service().lastFrameBox().area() * 2 < screenArea(), c.drawnAlone)
        << c.what << ": the whole frame filled " << service().lastFrameCost().screensFilled;
    ExpectSameAsWholeFrame(c.what);
  }
}

}  // namespace
