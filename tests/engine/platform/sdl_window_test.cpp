// The window backend: opens a window with a renderer (software when SDL has
// no accelerated one, as with the dummy video driver of the tests), keeps the
// render service's screen size in step with resizes, and maps pointer
// positions to screen pixels with y growing upward; a small change is drawn
// into the kept frame and the whole kept frame is shown.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/platform/sdl/full_screen_key.h"
#include "engine/platform/sdl/sdl_window.h"
#include "engine/prefs/preferences.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

class SdlWindowTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    window_ = SdlWindow::Open();
    if (!window_) GTEST_SKIP() << "no video driver for a window here";
  }
  void TearDown() override {
    window_.reset();
    RuntimeTest::TearDown();
  }
  // A full-screen paper with a small spot at the centre, on one canvas.
  struct PaperAndSpot {
    Image& paper;
    Image& spot;
  };
  PaperAndSpot MakePaperAndSpot() {
    SceneObject& canvas = rt().CreateObject("Canvas");
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Canvas>();
    SceneObject& paper = rt().CreateObject("Paper", &canvas);
    paper.transform().SetRect({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    SceneObject& spot = rt().CreateObject("Spot", &canvas);
    spot.transform().SetRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 60}, {0, 0}});
    return {paper.AddComponent<Image>(), spot.AddComponent<Image>()};
  }
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  // What the window showed last is what a whole frame draws now (shown is
  // refilled by the service's before-present reader).
  static void ExpectShownAsAWholeFrameDraws(RenderService& service, Surface& shown) {
    Surface changed = std::move(shown);
    service.RenderFrame();
    ASSERT_TRUE(changed && shown);
    EXPECT_EQ(std::memcmp(changed->pixels, shown->pixels,
                          static_cast<std::size_t>(changed->h) * changed->pitch),
              0)
        << "the window shows what a whole frame draws";
  }
  std::unique_ptr<SdlWindow> window_;
};

TEST_F(SdlWindowTest, OpensAtTheDefaultSizeAndFollowsResizes) {
  ASSERT_TRUE(window_->renderer());
  EXPECT_FALSE(window_->rendererName().empty());
  EXPECT_EQ(window_->outputSize(), Vec2(1280, 720));
  RenderService& service = rt().AddService(window_->CreateRenderService());
  EXPECT_EQ(service.screenSize(), Vec2(1280, 720));
  EXPECT_FALSE(service.offscreen());

  // Drawn when changed, in the frame's render step, and not again at rest.
  SceneObject& canvas = rt().CreateObject("Canvas");
  canvas.AddComponent<CanvasScaler>();
  canvas.AddComponent<Canvas>();
  rt().CreateObject("Panel", &canvas).AddComponent<Image>();
  Frames(1);
  EXPECT_EQ(service.framesDrawn(), 1u);
  Frames(3);
  EXPECT_EQ(service.framesDrawn(), 1u);

  SDL_SetWindowSize(window_->window(), 800, 600);
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(window_->window());
  event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  event.window.data1 = 800;
  event.window.data2 = 600;
  EXPECT_TRUE(window_->HandleEvent(event));
  // The new size, not the kept frame's (the render target's) old one.
  EXPECT_EQ(window_->outputSize(), Vec2(800, 600));
  EXPECT_EQ(service.screenSize(), Vec2(800, 600));
  EXPECT_TRUE(service.needsRedraw());
  // The canvas keeps the reference area on the new shape.
  float scale = std::min(service.screenSize().x / 1280, service.screenSize().y / 720);
  EXPECT_NEAR(canvas.transform().lossyScale().x, scale, 1e-4f);

  SDL_Event other{};
  other.type = SDL_KEYDOWN;
  EXPECT_FALSE(window_->HandleEvent(other));
}

TEST_F(SdlWindowTest, DrawsPicturesAndMasksAsTheOffscreenRendererDoes) {
  RenderService& service = rt().AddService(window_->CreateRenderService());
  // A picture whose bottom half is red and top half green.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  // Surface rows run downward, so the rectangle at y 0 is the top half.
  SDL_Rect top{0, 0, 64, 32}, bottom{0, 32, 64, 32};
  SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  SDL_FillRect(s, &bottom, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  auto halves = std::make_shared<Sprite>(Picture::FromSurface(s, "halves"));

  SceneObject& canvas = rt().CreateObject("Canvas");
  canvas.AddComponent<CanvasScaler>();
  canvas.AddComponent<Canvas>();
  SceneObject& window = rt().CreateObject("Window", &canvas);
  window.transform().SetRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400}, {0, 0}});
  // The mask is a 400 pixel square turned by 45 degrees, a diamond reaching about 283 pixels from
  // the centre along each axis. The page inside is turned back by the same angle, so its picture
  // stands upright and only the clipping edge is slanted.
  window.transform().SetLocalEulerAngles({0, 0, 45});
  window.AddComponent<Mask>().SetShowMaskGraphic(false);
  SceneObject& page = rt().CreateObject("Page", &window);
  page.transform().SetRect({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {1280, 720}, {0, 0}});
  page.transform().SetLocalEulerAngles({0, 0, -45});
  page.AddComponent<Image>().SetSprite(halves);

  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(service.CaptureSurface(),
                                                            SDL_FreeSurface);
  ASSERT_TRUE(shot);
  // Reads a pixel with y counted from the bottom, while surface rows start at the top: in a 720
  // pixel high shot, yUp 510 is row 209. Rows are stepped by pitch, which may be more than the
  // width times 4. Alpha is dropped.
  auto at = [&](int x, int yUp) {
    Uint32 pixel = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) +
                                                    (shot->h - 1 - yUp) * shot->pitch + x * 4);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixel, shot->format, &r, &g, &b, &a);
    return std::array<int, 3>{r, g, b};
  };
  EXPECT_EQ(at(640, 360 + 150), (std::array<int, 3>{0, 255, 0}))
      << "upper half, inside the diamond";
  EXPECT_EQ(at(640, 360 - 150), (std::array<int, 3>{255, 0, 0}))
      << "lower half, inside the diamond";
  // Inside the square as it was before turning, whose half side is 200, but outside the diamond,
  // since 190 + 190 is more than 283. A mask that ignored the rotation would show the picture
  // here.
  EXPECT_EQ(at(640 + 190, 360 + 190), (std::array<int, 3>{0, 0, 0})) << "clipped by the mask";
}

TEST_F(SdlWindowTest, ASmallChangeIsDrawnIntoTheKeptFrameAndShownWhole) {
  RenderService& service = rt().AddService(window_->CreateRenderService());
  Surface shown(nullptr, SDL_FreeSurface);
  auto connection = service.beforePresent.Connect([&] { shown.reset(service.ReadDrawnPixels()); });
  auto [paper, image] = MakePaperAndSpot();
  paper.SetColor({0.9f, 0.85f, 0.7f, 1});
  Frames(1);
  ASSERT_EQ(service.framesDrawn(), 1u);

  image.SetColor({0.2f, 0.4f, 0.8f, 0.6f});
  Frames(1);
  ASSERT_EQ(service.framesDrawn(), 2u);
  EXPECT_LT(service.lastFrameBox().area() * 10, int64_t{1280} * 720) << "only around the spot";
  ExpectShownAsAWholeFrameDraws(service, shown);
  service.beforePresent.Disconnect(connection);
}

TEST_F(SdlWindowTest, WholeFramesInARowSkipTheKeptFrameAndSmallChangesStillMatch) {
  RenderService& service = rt().AddService(window_->CreateRenderService());
  Surface shown(nullptr, SDL_FreeSurface);
  auto connection = service.beforePresent.Connect([&] { shown.reset(service.ReadDrawnPixels()); });
  auto [paperImage, spotImage] = MakePaperAndSpot();
  Frames(1);
  const double copied = service.lastFrameCost().screensFilled;

  // The whole paper changes in every frame, as a game's world moves.
  for (int i = 0; i < 3; ++i) {
    paperImage.SetColor({0.9f, 0.85f - 0.1f * static_cast<float>(i), 0.7f, 1});
    Frames(1);
  }
  EXPECT_EQ(service.lastFrameBox().area(), int64_t{1280} * 720);
  EXPECT_NEAR(service.lastFrameCost().screensFilled, copied - 1, 0.01)
      << "drawn straight to the window, without copying the kept frame";

  // Small changes again: the first repairs the kept frame, the next draws alone.
  for (float shade : {0.6f, 0.3f}) {
    spotImage.SetColor({0.2f, 0.4f, shade, 0.6f});
    Frames(1);
  }
  EXPECT_LT(service.lastFrameBox().area() * 10, int64_t{1280} * 720);
  ExpectShownAsAWholeFrameDraws(service, shown);
  service.beforePresent.Disconnect(connection);
}

TEST_F(SdlWindowTest, PointerPositionsBecomeScreenPixelsFromTheBottom) {
  Vec2 size = window_->outputSize();
  // The window's top left corner is the top of the screen, at y 720 by default. Touches come as
  // fractions of the window measured from the top, so 0.25 down is 0.75 of the height, or 540.
  EXPECT_EQ(window_->WindowToScreen(0, 0), Vec2(0, size.y));
  EXPECT_EQ(window_->WindowToScreen(100, size.y - 20), Vec2(100, 20));
  EXPECT_EQ(window_->TouchToScreen(0.5f, 0.25f), Vec2(size.x * 0.5f, size.y * 0.75f));
}

// Opens its own window without the fixture, so it needs its own skip when there is no video
// driver.
TEST(SdlWindowSoftware, CanBeAskedForTheSoftwareRenderer) {
  SdlWindow::Options options;
  options.width = 320;
  options.height = 200;
  options.forceSoftware = true;
  auto window = SdlWindow::Open(options);
  if (!window) GTEST_SKIP() << "no video driver for a window here";
  EXPECT_FALSE(window->accelerated());
  EXPECT_EQ(window->rendererName(), "software");
  EXPECT_EQ(window->outputSize(), Vec2(320, 200));
}

}  // namespace

TEST_F(SdlWindowTest, F11SwitchesFullScreenAndTheChoiceIsKept) {
  EXPECT_FALSE(FullScreenChosen());
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  SDL_Event held = f11;
  held.key.repeat = 1;
  SDL_Event other = f11;
  other.key.keysym.sym = SDLK_a;

  EXPECT_FALSE(HandleFullScreenKey(other, *window_));
  EXPECT_TRUE(HandleFullScreenKey(f11, *window_));
  EXPECT_TRUE(window_->fullscreen());
  EXPECT_TRUE(FullScreenChosen());
  // A held key's repeats are no new presses.
  EXPECT_TRUE(HandleFullScreenKey(held, *window_));
  EXPECT_TRUE(window_->fullscreen());
  EXPECT_TRUE(HandleFullScreenKey(f11, *window_));
  EXPECT_FALSE(window_->fullscreen());
  EXPECT_EQ(Preferences::GetInt(kFullScreenPreference, -1), 0);
}
