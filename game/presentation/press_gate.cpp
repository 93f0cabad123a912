/*
 * Drops presses that begin while a scene is changing or covered, and keeps the time at which the
 * current run of taps began. The rhythm is updated before a press may be dropped, so a discarded
 * tap still belongs to its stream.
 */
#include "game/presentation/press_gate.h"

#include <memory>

#include "engine/ui/input.h"
#include "game/presentation/scene_readiness.h"

namespace Storybook {

PressGate& PressGate::Install(engine::Runtime& runtime) {
  if (auto* existing = runtime.GetService<PressGate>()) return *existing;
  return runtime.AddService(std::make_unique<PressGate>());
}

PressGate* PressGate::Find() {
  if (!engine::Runtime::Exists()) return nullptr;
  return engine::Runtime::Current().GetService<PressGate>();
}

void PressGate::OnSceneLoaded(engine::Scene& /*scene*/) {
  // Whatever is held now was pressed on the screen that has gone.
  engine::Input::DiscardPress();
}

void PressGate::DispatchInput() {
  if (!engine::Input::pressBeganThisFrame()) return;
  FollowRhythm(engine::Runtime::Current().time().realTime());
  if (SceneChangeUnderWay() || SceneCovered()) engine::Input::DiscardPress();
}

void PressGate::FollowRhythm(double now) {
  // The gap is measured from the last press, not from the stream's start: taps at 10.0, 10.5 and
  // 11.0 are one stream begun at 10.0, and one at 12.0 begins another.
  if (now - lastPress_ >= kCalmSeconds) streamBegan_ = now;
  lastPress_ = now;
}

}  // namespace Storybook
