#pragma once
// The back key (Escape on a keyboard, the system's back key on a phone) for
// every scene, without any wiring in the scenes: an open pop-up panel closes
// first; otherwise a book or a game goes back to the stage list through the
// scene's usual cover fade. On the stage list and on the start-up screen it
// does nothing, so a stray press never loses the reader's place.
#include "engine/core/runtime.h"

namespace Storybook {

class BackKey : public engine::RuntimeService {
 public:
  /// The stage list, where the back key leads.
  static constexpr const char* kStageList = "StageSelect";

  /// Adds the service to the runtime once (a second call finds the first).
  static BackKey& Install(engine::Runtime& runtime);

  /// What one press does now; true when it did something.
  bool GoBack();

  void DispatchInput() override;
  void OnSceneLoaded(engine::Scene& scene) override;

 private:
  bool leaving_ = false;  // a change to the stage list is under way
};

}  // namespace Storybook
