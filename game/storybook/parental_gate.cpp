/*
 * Measures how long a press is held and raises onPassed once it reaches holdSeconds. OnPointerDown
 * starts the count and OnFrame advances it, while release, exit and switch-off all end in Reset,
 * so a broken hold never resumes part way. Each change of the count is followed by ShowProgress,
 * which copies it to the bar.
 */
#include "game/storybook/parental_gate.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"

namespace Storybook {

void ParentalGate::OnPointerDown(engine::PointerEventData& /*data*/) {
  holding_ = true;
  held_ = 0;
  ShowProgress();
}

void ParentalGate::OnPointerUp(engine::PointerEventData& /*data*/) {
  Reset();
}

void ParentalGate::OnPointerExit(engine::PointerEventData& /*data*/) {
  Reset();
}

void ParentalGate::OnSwitchOff() {
  Reset();
}

void ParentalGate::OnFrame() {
  if (!holding_) return;
  held_ += engine::Runtime::Current().time().unscaledDeltaTime();
  if (held_ < holdSeconds) {
    ShowProgress();
    return;
  }
  // Reset first: a listener may close the door and open it again.
  Reset();
  // Reset has cleared holding_, so a finger that stays down does not pass again without a new
  // press.
  onPassed.Invoke();
}

float ParentalGate::progress() const {
  // With no hold time set this reads as full, which also avoids dividing by zero.
  return holdSeconds > 0 ? std::clamp(held_ / holdSeconds, 0.0f, 1.0f) : 1.0f;
}

void ParentalGate::Reset() {
  holding_ = false;
  held_ = 0;
  ShowProgress();
}

void ParentalGate::ShowProgress() {
  engine::SceneObject* bar = fill.Get();
  if (!bar || !bar->transform().isRect()) return;
  engine::Vec2 anchor = bar->transform().rectData()->anchorMax;
  if (anchor.x == progress()) return;
  bar->transform().SetAnchorMax({progress(), anchor.y});
}

void ParentalGate::Describe(engine::ComponentType<ParentalGate>& type) {
  type.Name("ParentalGate")
      .Field("holdSeconds", &ParentalGate::holdSeconds)
      .Field("fill", &ParentalGate::fill)
      .Field("onPassed", &ParentalGate::onPassed);
}

}  // namespace Storybook
