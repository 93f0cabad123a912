#pragma once
// The back key (Escape on a keyboard, the system's back key on a phone) for
// every scene, without any wiring in the scenes:
// - on an open pop-up panel it does what that panel stands for: it presses
//   the panel's way on (a win's Continue, a loss's way to the stories) once
//   the panel is fully open, and closes a panel that only pauses play;
// - otherwise a book or a game goes back to the stage list through the
//   scene's usual cover fade.
// It does nothing on the stage list and on the start-up screen, while a
// change of scene is under way or the cover shows (the load already asked for
// wins), and a second press right after one that acted is ignored, so a
// stray or doubled press never loses the reader's place.
#include "engine/core/runtime.h"

namespace Storybook {

class _PanelSize;

class BackKey : public engine::RuntimeService {
 public:
  /// The stage list, where the back key leads.
  static constexpr const char* kStageList = "StageSelect";
  /// Real seconds after a press that acted during which another is ignored.
  static constexpr double kRepeatSeconds = 0.6;

  /// Adds the service to the runtime once (a second call finds the first).
  static BackKey& Install(engine::Runtime& runtime);

  /// What one press does now; true when it did something.
  bool GoBack();

  void DispatchInput() override;
  void OnSceneLoaded(engine::Scene& scene) override;

 private:
  // The open panel drawn on top, or nullptr.
  static _PanelSize* TopOpenPanel();
  // A panel's answer to the key: its way on, or closing it.
  static bool AnswerPanel(_PanelSize& panel);
  bool LeaveToStageList();

  bool leaving_ = false;  // a change to the stage list is under way
  double lastActed_ = -1e9;
};

}  // namespace Storybook
