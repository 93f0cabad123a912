// The book prepares the pictures of the spreads before and after the one it
// shows, at the size the slots draw them: a turn either way, and the spread
// it lands on, rasterise nothing while they are drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/render/raw_image.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "tests/game/storybook/book_fixture.h"

namespace booktest {
namespace {

using engine::SceneObject;
using engine::Vec2;
using Storybook::Book;

// A spread-shaped picture (10:7) with a mark of its own.
std::shared_ptr<engine::Sprite> Picture(int index, int width = 1000, int height = 700) {
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + std::to_string(width) +
                    R"(" height=")" + std::to_string(height) +
                    R"("><rect width="100%" height="100%" fill="#f0c080"/>)" + R"(<circle cx=")" +
                    std::to_string(50 + 20 * index) + R"(" cy="50" r="30" fill="#204060"/></svg>)";
  std::string name = "page" + std::to_string(index) + "_" + std::to_string(width);
  return std::make_shared<engine::Sprite>(engine::Picture::FromBytes(svg, name), name);
}

SceneObject& Rect(engine::Runtime& rt, SceneObject& parent, const char* name, Vec2 anchorMin,
                  Vec2 anchorMax, Vec2 size) {
  SceneObject& o = rt.CreateObject(name, &parent);
  engine::RectData r;
  r.anchorMin = anchorMin;
  r.anchorMax = anchorMax;
  r.sizeDelta = size;
  o.transform().SetRect(r);
  return o;
}

class BookPrepareTest : public BookTest {
 protected:
  void SetUp() override {
    BookTest::SetUp();
    auto service = engine::RenderService::CreateOffscreen(1280, 720);
    ASSERT_TRUE(service);
    render_ = &rt().AddService(std::move(service));
    // Like the story pages: half of a spread picture filling the page, and
    // a square badge kept square in a scaled, flat rect.
    dressPage = [this](SceneObject& page, int index) {
      SceneObject& figure = Rect(rt(), page, "Figura", {0, 0}, {1, 1}, {0, 0});
      auto& raw = figure.AddComponent<engine::RawImage>();
      raw.SetTexture(Picture(index));
      raw.SetUvRect(index % 2 == 0 ? engine::Rect{0, 0, 0.5f, 1} : engine::Rect{0.5f, 0, 0.5f, 1});
      SceneObject& badge = Rect(rt(), page, "Selo", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50});
      badge.transform().SetLocalScale({2, 2, 1});
      auto& image = badge.AddComponent<engine::Image>();
      image.SetSprite(Picture(index, 64, 64));
      image.SetPreserveAspect(true);
    };
  }

  engine::TextureCache& textures() { return render_->textures(); }

  /// Frames pass (real time too, for the worker) until nothing is left to prepare.
  void LetPreparationFinish() {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    rt().Frame(1.0 / 60);
    while (textures().preparing() && std::chrono::steady_clock::now() < until) {
      rt().Frame(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(textures().preparing());
  }

  /// Draws the screen; the vector textures it had to rasterise to do so.
  uint64_t RasterisedToDraw() {
    uint64_t before = textures().rasterisedWhileDrawing();
    SDL_FreeSurface(render_->CaptureSurface());
    return textures().rasterisedWhileDrawing() - before;
  }

  engine::RenderService* render_ = nullptr;
};

TEST_F(BookPrepareTest, TurnsEitherWayFindTheirPicturesReady) {
  Book& book = MakeBook(10, 5);
  ASSERT_EQ(Spread(book), "P4|P5");
  EXPECT_GT(RasterisedToDraw(), 0u) << "the first spread is drawn as it comes";
  LetPreparationFinish();

  book.DragLeftPageToPoint({-400, -300, 0});
  EXPECT_EQ(RasterisedToDraw(), 0u) << "back: P4 over P3, P2 below";
  book.ReleasePage();
  Settle(book);
  ASSERT_EQ(Spread(book), "P4|P5") << "a backward turn is laid back";

  book.DragRightPageToPoint({400, -300, 0});
  EXPECT_EQ(RasterisedToDraw(), 0u) << "forward: P5 over P6, P7 below";
  book.ReleasePage();
  Settle(book);
  ASSERT_EQ(Spread(book), "P6|P7");
  EXPECT_EQ(RasterisedToDraw(), 0u);

  // The new spread's neighbours come ready in turn.
  LetPreparationFinish();
  book.DragRightPageToPoint({400, -300, 0});
  EXPECT_EQ(RasterisedToDraw(), 0u) << "forward again: P8 and P9";
}

}  // namespace
}  // namespace booktest
