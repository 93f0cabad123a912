// The book's turn hint: after a rest on a spread whose texts are done, the
// right page's corner lifts a little and settles back, once, so a reader who
// has not turned a page yet sees that it turns.
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/ui/input.h"
#include "game/storybook/book.h"

namespace Storybook {
namespace {

constexpr float kHintStep = 0.025f;
// Seconds the corner takes to lift, and again to settle.
constexpr float kHintHalf = 0.4f;

// Eases in and out over 0 to 1.
float Smooth(float t) {
  return t * t * (3 - 2 * t);
}

}  // namespace

void Book::UpdateTurnHint() {
  bool resting = interactable && !turning() && currentPage < TotalPageCount() &&
                 !readerHasTurned_ && hintedPage_ != currentPage && turnHintDelay > 0;
  // A finger on the screen is no rest.
  if (!resting || engine::Input::GetPointer()) {
    restSeconds_ = 0;
    return;
  }
  restSeconds_ += engine::Runtime::Current().time().deltaTime();
  if (restSeconds_ < turnHintDelay) return;
  restSeconds_ = 0;
  hintedPage_ = currentPage;
  hintRoutine_ = StartRoutine(TurnHint());
}

engine::Routine Book::TurnHint() {
  // Taken just off its resting place, the corner makes a proper fold.
  const engine::Vec3 rest = ebr + engine::Vec3{-1, 1, 0};
  const engine::Vec3 lifted = ebr + engine::Vec3{-0.09f * (ebr.x - ebl.x), 0.11f * Height(), 0};
  DragRightPageToPoint(rest);
  if (!pageDragging) co_return;
  hinting_ = true;
  const int steps = static_cast<int>(kHintHalf / kHintStep);
  for (int i = 1; i <= 2 * steps; ++i) {
    float t =
        i <= steps ? static_cast<float>(i) / steps : static_cast<float>(2 * steps - i) / steps;
    Layout(rest + (lifted - rest) * Smooth(t));
    co_await engine::WaitSeconds(kHintStep);
  }
  hinting_ = false;
  SettleRight();
}

bool Book::TakeOverHint() {
  if (!hinting_) return false;
  StopRoutine(hintRoutine_);
  hinting_ = false;
  pointerTurn_ = true;
  readerHasTurned_ = true;
  return true;
}

}  // namespace Storybook
