// A real book spread drawn as the window draws it, only what changed, and
// every third frame checked against the same frame drawn whole: pixel for
// pixel the same while the texts type, while the right page is taken and
// held still, and while it is let go and lands. The typed letters are drawn
// in small boxes, the page held still in none.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/render/render_service.h"
#include "game/storybook/narration/narration_voices.h"
#include "tests/support/book_spread.h"

namespace {

using testsupport::BookSpread;
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kCoverFrames = 45;

// Rows (from the top) where two frames differ: how many, the first and last.
struct Rows {
  int count = 0, first = -1, last = -1;
};
Rows DifferingRows(SDL_Surface* a, SDL_Surface* b) {
  Rows rows;
  for (int y = 0; y < a->h; ++y) {
    const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    if (std::memcmp(pa, pb, static_cast<std::size_t>(a->w) * 4) == 0) continue;
    if (rows.count++ == 0) rows.first = y;
    rows.last = y;
  }
  return rows;
}

int SeeThroughPixels(SDL_Surface* s) {
  int count = 0;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) count += row[4 * x + 3] != 255;
  }
  return count;
}

class BookRedrawTest : public testing::Test {
 protected:
  // Draws what changed; every third frame also draws it whole and compares.
  // True when the frame drew anything.
  bool Show(const std::string& moment) {
    engine::RenderService& render = spread_.render();
    uint64_t before = render.framesDrawn();
    render.DrawChanges();
    bool drew = render.framesDrawn() != before;
    lastArea_ = drew ? render.lastFrameBox().area() : 0;
    if (++frame_ % 3 != 0) return drew;
    Surface changed(render.ReadDrawnPixels(), SDL_FreeSurface);
    render.RenderFrame();
    Surface whole(render.ReadDrawnPixels(), SDL_FreeSurface);
    ++compared_;
    if (!changed || !whole) {
      ADD_FAILURE() << moment << ": the screen could not be read";
      return drew;
    }
    // The scene covers the screen with opaque pictures: a pixel that is not
    // opaque is one no picture drew (or one read from outside a picture).
    if (int holes = checkHoles_ ? SeeThroughPixels(whole.get()) : 0; holes > 0 && ++holed_ <= 3)
      ADD_FAILURE() << moment << " (frame " << frame_ << "): " << holes
                    << " pixels no picture covers";
    Rows rows = DifferingRows(changed.get(), whole.get());
    if (rows.count > 0 && ++differing_ <= 5)
      ADD_FAILURE() << moment << " (frame " << frame_ << "): " << rows.count
                    << " rows differ from the whole frame, rows " << rows.first << " to "
                    << rows.last;
    return drew;
  }

  BookSpread spread_{"Basquete_Book_1", kFrameSeconds};
  int64_t lastArea_ = 0;
  int frame_ = 0;
  int compared_ = 0;
  int differing_ = 0;
  int holed_ = 0;
  bool checkHoles_ = false;  // once the cover has faded
};

TEST_F(BookRedrawTest, DrawingOnlyWhatChangedGivesTheSamePixelsAsWholeFrames) {
  // Typed at its letter time, a letter every few frames: read aloud, the
  // letters would wait for their words and fewer frames would type.
  Storybook::NarrationVoices::SetReadAloud(false);
  ASSERT_TRUE(spread_.ok());
  const int64_t screen = int64_t{BookSpread::kWidth} * BookSpread::kHeight;
  spread_.render().RenderFrame();

  ASSERT_TRUE(spread_.RunUntilTyping(600));
  int typed = 0, typedSmall = 0;
  for (int i = 0; i < 150 && spread_.Typing(); ++i) {
    std::size_t letters = spread_.LettersShown();
    spread_.Frame();
    bool drew = Show("typing, frame " + std::to_string(i));
    // The scene's cover fades out over the first frames, drawing everything.
    if (i < kCoverFrames || spread_.LettersShown() == letters) continue;
    ++typed;
    if (drew && lastArea_ * 8 < screen) ++typedSmall;
  }
  EXPECT_GT(typed, 20);
  EXPECT_EQ(typedSmall, typed) << "a typed letter draws a small part of the screen";

  // The rest types unseen: the next frame draws all of it at once.
  ASSERT_TRUE(spread_.RunUntilTurnable(3000));
  Show("typed");
  checkHoles_ = true;
  spread_.TakePage(10);
  int heldDrawn = 0;
  for (int i = 0; i < 150; ++i) {
    spread_.Frame(true);
    // The corner eases to the finger, then stands still.
    if (Show("held, frame " + std::to_string(i)) && i >= 110) ++heldDrawn;
  }
  EXPECT_EQ(heldDrawn, 0) << "a page held still draws nothing";
  for (int i = 0; i < 60; ++i) {
    spread_.Frame(false);
    Show("landing, frame " + std::to_string(i));
  }
  EXPECT_GT(compared_, 80);
  EXPECT_EQ(differing_, 0);
  EXPECT_EQ(holed_, 0);
}

}  // namespace
