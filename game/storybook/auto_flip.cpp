#include "game/storybook/auto_flip.h"

#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/storybook/book.h"

namespace Storybook {
namespace {

// The arc's height at x: the bottom corner's height at xc +- xl, 0 at xc.
float ArcY(float x, float xc, float xl, float h) {
  if (xl == 0) return -h;
  // With xl 450 and h 270 the height is -270 at either end, -67.5 halfway to the middle and 0 in
  // the middle.
  return -h * (x - xc) * (x - xc) / (xl * xl);
}

}  // namespace

void AutoFlip::OnStart() {
  if (!ControledBook) ControledBook = object().GetComponent<Book>();
  if (!ControledBook) {
    engine::Log::Error("AutoFlip sem livro: nenhum Book neste objeto", this);
    return;
  }
  if (AutoStartFlip) StartFlipping();
  // Kept apart from ControledBook, which can be pointed at another book later: the listener has to
  // be removed from the book it was added to.
  subscribedBook_ = ControledBook;
  flipListener_ = ControledBook->OnFlip.AddListener([this] { PageFlipped(); });
}

void AutoFlip::OnDestroyed() {
  if (Book* book = subscribedBook_.Get()) book->OnFlip.RemoveListener(flipListener_);
}

void AutoFlip::StartFlipping() {
  StartRoutine(FlipToEnd());
}

AutoFlip::Arc AutoFlip::ArcParameters() const {
  Arc arc;
  const Book* book = ControledBook.Get();
  if (!book) return arc;
  // A count of 0 or less becomes one step, so the divisions below hold.
  int frames = AnimationFramesCount > 0 ? AnimationFramesCount : 1;
  engine::Vec3 ebr = book->EndBottomRight();
  engine::Vec3 ebl = book->EndBottomLeft();
  arc.frameTime = PageFlipTime / static_cast<float>(frames);
  // For bottom corners at x -500 and 500, y -300, with 40 steps and PageFlipTime 1: xc is 0, xl
  // 450, h 270, dx 22.5 and frameTime 0.025. The factor 0.9 keeps the path a tenth inside the
  // corners.
  arc.xc = (ebr.x + ebl.x) / 2;
  arc.xl = (ebr.x - ebl.x) / 2 * 0.9f;
  arc.h = std::fabs(ebr.y) * 0.9f;
  arc.dx = 2 * arc.xl / static_cast<float>(frames);
  return arc;
}

void AutoFlip::FlipRightPage() {
  FlipPage(FlipMode::RightToLeft);
}

void AutoFlip::FlipLeftPage() {
  FlipPage(FlipMode::LeftToRight);
}

void AutoFlip::FlipPage(FlipMode direction) {
  Book* book = ControledBook.Get();
  if (isFlipping || !book || book->pageDragging) return;
  bool forward = direction == FlipMode::RightToLeft;
  if (forward ? book->currentPage >= book->TotalPageCount() : book->currentPage < 1) return;
  isFlipping = true;
  StartRoutine(FlipOnArc(direction, ArcParameters()));
}

void AutoFlip::PageFlipped() {
  // Reached through OnFlip, which Book raises for a finger's forward turn as well as for an arc's.
  isFlipping = false;
}

engine::Routine AutoFlip::FlipOnArc(FlipMode direction, Arc arc) {
  Book* book = ControledBook.Get();
  // Another turn under way keeps the leaf; this arc has nothing to move.
  if (!book || book->pageDragging) co_return;
  // The corner travels from its own side's bottom corner to the other's.
  const bool forward = direction == FlipMode::RightToLeft;
  float x = forward ? arc.xc + arc.xl : arc.xc - arc.xl;
  const float dx = forward ? -arc.dx : arc.dx;
  book->DragPageToPoint(direction, {x, ArcY(x, arc.xc, arc.xl, arc.h), 0});
  if (!book->pageDragging) {  // the book had no page left to turn
    isFlipping = false;
    co_return;
  }
  int frames = AnimationFramesCount > 0 ? AnimationFramesCount : 1;
  for (int i = 0; i < frames; ++i) {
    book->UpdateBookToPoint(direction, {x, ArcY(x, arc.xc, arc.xl, arc.h), 0});
    co_await engine::WaitSeconds(arc.frameTime);
    book = ControledBook.Get();
    if (!book || !book->pageDragging) co_return;
    x += dx;
  }
  book->ReleasePage();
  if (forward) co_return;  // the flip's OnFlip ends the arc
  // A backward turn is laid back and raises no OnFlip: the arc is over once
  // the leaf has settled.
  while ((book = ControledBook.Get()) && book->turning()) co_await engine::NextFrame{};
  isFlipping = false;
}

engine::Routine AutoFlip::FlipToEnd() {
  co_await engine::WaitSeconds(DelayBeforeStarting);
  Arc arc = ArcParameters();
  Book* book = nullptr;
  if (Mode == FlipMode::RightToLeft) {
    while ((book = ControledBook.Get()) && book->currentPage < book->TotalPageCount()) {
      StartRoutine(FlipOnArc(FlipMode::RightToLeft, arc));
      co_await engine::WaitSeconds(TimeBetweenPages);
    }
  } else if (Mode == FlipMode::LeftToRight) {
    while ((book = ControledBook.Get()) && book->currentPage > 0) {
      int before = book->currentPage;
      StartRoutine(FlipOnArc(FlipMode::LeftToRight, arc));
      co_await engine::WaitSeconds(TimeBetweenPages);
      // Every backward turn is laid back, so once an arc has settled
      // without moving the page, further arcs would only repeat it.
      while ((book = ControledBook.Get()) && book->turning()) co_await engine::NextFrame{};
      if (!book || book->currentPage == before) co_return;
    }
  }
}

void AutoFlip::Describe(engine::ComponentType<AutoFlip>& type) {
  type.Name("AutoFlip")
      .Field("Mode", &AutoFlip::Mode)
      .Field("PageFlipTime", &AutoFlip::PageFlipTime)
      .Field("TimeBetweenPages", &AutoFlip::TimeBetweenPages)
      .Field("DelayBeforeStarting", &AutoFlip::DelayBeforeStarting)
      .Field("AutoStartFlip", &AutoFlip::AutoStartFlip)
      .Field("ControledBook", &AutoFlip::ControledBook)
      .Field("AnimationFramesCount", &AutoFlip::AnimationFramesCount)
      .Operation("StartFlipping", &AutoFlip::StartFlipping)
      .Operation("FlipRightPage", &AutoFlip::FlipRightPage)
      .Operation("FlipLeftPage", &AutoFlip::FlipLeftPage);
}

}  // namespace Storybook
