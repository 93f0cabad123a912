#pragma once
// Presses that began before their moment do nothing. A press still held when
// a scene loads, or one that goes down while the scene's cover shows (its
// fade in or out), is discarded for its whole stream, so a double tap on
// "Try again" never reaches the fresh level as a throw.
//
// It also follows the rhythm of the reader's taps: presses closer together
// than a calm moment form one stream. A choice that must be deliberate (an
// answer card) takes only a stream that began after it was shown.
#include "engine/core/runtime.h"

namespace Storybook {

class PressGate : public engine::RuntimeService {
 public:
  /// Presses less than this far apart (real seconds) belong to one stream.
  static constexpr double kCalmSeconds = 0.7;

  /// Adds the service to the runtime once (a second call finds the first).
  /// Install it before the event system, so interface presses are gated too.
  static PressGate& Install(engine::Runtime& runtime);
  /// The installed gate, or nullptr.
  [[nodiscard]] static PressGate* Find();

  /// Real time at which the current stream of presses began; a large
  /// negative value before the first press.
  [[nodiscard]] double streamBegan() const { return streamBegan_; }

  void DispatchInput() override;
  void OnSceneLoaded(engine::Scene& scene) override;

 private:
  void FollowRhythm(double now);

  double streamBegan_ = -1e9;
  double lastPress_ = -1e9;
};

}  // namespace Storybook
