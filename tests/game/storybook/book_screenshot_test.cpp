// The demo scene drawn offscreen while a page turns: mid-curl forward,
// mid-curl backward and the spread after the turn. The pictures go to
// $STORYBOOK_BOOK_SHOTS (default: a temporary folder) to be looked at; the
// assertions check what a reader sees in a few places: the next page
// showing beyond the fold, the current page on the spine side.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_scene_source.h"
#include "engine/core/runtime.h"
#include "engine/render/render_service.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/storybook/book.h"
#include "tests/game/storybook/book_fixture.h"
#include "tests/support/runtime_fixture.h"

namespace Storybook {
namespace {

using engine::Vec2;
using engine::Vec3;

struct Rgb {
  int r = 0, g = 0, b = 0;
};

Rgb PixelAt(SDL_Surface* s, Vec2 screen) {
  int x = static_cast<int>(screen.x);
  int row = s->h - 1 - static_cast<int>(screen.y);
  const auto* p = static_cast<const Uint8*>(s->pixels) + row * s->pitch + x * 4;
  Uint8 r, g, b, a;
  SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), s->format, &r, &g, &b, &a);
  return {r, g, b};
}

bool Near(Rgb a, Rgb b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string Show(Rgb c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

class BookScreenshotTest : public booktest::BookAssetsTest {
 protected:
  void SetUp() override {
    BookAssetsTest::SetUp();
    auto service = engine::RenderService::CreateOffscreen(1280, 720);
    ASSERT_TRUE(service);
    render_ = &rt().AddService(std::move(service));
    rt().AddService(std::make_unique<engine::EventSystem>());
    if (const char* dir = std::getenv("STORYBOOK_BOOK_SHOTS"); dir && *dir) {
      shots_ = dir;
    } else {
      shots_ = testsupport::MakeTempFolder("storybook-book-shots");
      ownShots_ = true;
    }
    std::filesystem::create_directories(shots_);

    engine::ContentSceneSource source;
    std::vector<std::unique_ptr<engine::SceneObject>> roots;
    ASSERT_TRUE(source.Build("Book_Demo", roots));
    for (auto& root : roots) rt().Adopt(std::move(root));
    Frames(1);
    book_ = Book::_.Get();
    ASSERT_TRUE(book_);
  }
  void TearDown() override {
    BookAssetsTest::TearDown();
    if (ownShots_) {
      std::error_code ignored;
      std::filesystem::remove_all(shots_, ignored);
    }
  }

  Surface Shot(const std::string& name) {
    EXPECT_TRUE(render_->SaveScreenshot((shots_ / (name + ".png")).string()));
    return {render_->CaptureSurface(), SDL_FreeSurface};
  }
  /// Screen pixel of a book-space point (the overlay canvas: world = screen).
  Vec2 Screen(Vec3 bookPoint) {
    engine::SceneObject* panel = book_->object().FindChild("BookPanel");
    return panel->transform().TransformPoint(bookPoint.xy());
  }
  /// One pointer frame: where it is and whether it is held.
  void Pointer(Vec2 at, bool down, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine::Input::BeginFrame();
      engine::Input::FeedPointer(at, down);
      rt().Frame(1.0 / 60.0);
    }
  }

  engine::RenderService* render_ = nullptr;
  Book* book_ = nullptr;
  std::filesystem::path shots_;
  bool ownShots_ = false;
};

TEST_F(BookScreenshotTest, APageTurnsUnderTheFingerAndTheNextSpreadFollows) {
  ASSERT_EQ(book_->currentPage, 1);
  Surface first = Shot("0_spread_1");
  // The next spread as it will look, for comparing what the fold reveals.
  // Points in book space (960 x 672, spine on x = 0, bottom at y = -336).
  const Vec3 nearCorner{430, -300, 0};  // beyond the fold: the next page shows
  const Vec3 nearSpine{60, 200, 0};     // the spine side: the page being turned
  const Vec3 leftPage{-400, 170, 0};    // sun halo on spread 1, a tree on spread 2

  // The reader takes the right page near its corner and drags it left.
  Vec2 start = Screen({440, -300, 0});
  Pointer(start, false);
  Pointer(start, true);
  Vec2 to = Screen({-80, -150, 0});
  Pointer(Screen({380, -240, 0}), true, 30);
  Shot("1a_corner_lifted");
  for (int i = 1; i <= 20; ++i) Pointer(start + (to - start) * (i / 20.0f), true);
  Pointer(to, true, 40);  // the corner catches up with the finger
  ASSERT_TRUE(book_->pageDragging);
  Surface forward = Shot("1_mid_curl_forward");

  Vec3 c = book_->corner();
  EXPECT_NEAR(c.x, -80, 2);
  EXPECT_NEAR(c.y, -150, 2);
  // The spine side of the right page still shows the page being turned.
  EXPECT_TRUE(
      Near(PixelAt(forward.get(), Screen(nearSpine)), PixelAt(first.get(), Screen(nearSpine))))
      << Show(PixelAt(forward.get(), Screen(nearSpine)));
  // The left page is untouched away from the leaf.
  EXPECT_TRUE(Near(PixelAt(forward.get(), Screen({-430, 250, 0})),
                   PixelAt(first.get(), Screen({-430, 250, 0}))));

  Pointer(to, false);  // let go: the turn completes on its own
  Pointer(to, false, 20);
  Shot("2a_finishing_the_turn");
  for (int i = 0; i < 60; ++i) Pointer(to, false);
  ASSERT_EQ(book_->currentPage, 3);
  ASSERT_FALSE(book_->turning());
  Surface after = Shot("2_spread_2");
  // What the fold revealed is the new right page.
  EXPECT_TRUE(
      Near(PixelAt(forward.get(), Screen(nearCorner)), PixelAt(after.get(), Screen(nearCorner))))
      << Show(PixelAt(forward.get(), Screen(nearCorner))) << " vs "
      << Show(PixelAt(after.get(), Screen(nearCorner)));
  EXPECT_FALSE(
      Near(PixelAt(after.get(), Screen(leftPage)), PixelAt(first.get(), Screen(leftPage)), 2))
      << "the left page changed with the spread";

  // Now the left page lifted toward the right, held in the middle.
  Vec2 leftStart = Screen({-440, -300, 0});
  Pointer(leftStart, false);
  Pointer(leftStart, true);
  Vec2 leftTo = Screen({120, -120, 0});
  for (int i = 1; i <= 20; ++i) Pointer(leftStart + (leftTo - leftStart) * (i / 20.0f), true);
  Pointer(leftTo, true, 40);
  ASSERT_TRUE(book_->pageDragging);
  Surface backward = Shot("3_mid_curl_backward");
  // Beyond its fold the left page of the earlier spread shows.
  EXPECT_TRUE(Near(PixelAt(backward.get(), Screen({-430, -300, 0})),
                   PixelAt(first.get(), Screen({-430, -300, 0}))))
      << Show(PixelAt(backward.get(), Screen({-430, -300, 0})));

  Pointer(leftTo, false);
  for (int i = 0; i < 60; ++i) Pointer(leftTo, false);
  EXPECT_EQ(book_->currentPage, 3) << "a backward turn is laid back";
  Surface laidBack = Shot("4_laid_back");
  EXPECT_TRUE(
      Near(PixelAt(laidBack.get(), Screen(leftPage)), PixelAt(after.get(), Screen(leftPage))));
}

}  // namespace
}  // namespace Storybook
