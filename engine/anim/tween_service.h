#pragma once
// The runtime service that owns and advances the tweens (see tweens.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tweens.h"
#include "engine/core/object_table.h"
#include "engine/core/runtime.h"

namespace engine {

class StateAnimator;

class TweenService : public RuntimeService {
 public:
  TweenService();
  ~TweenService() override;

  /// The runtime's service, added to it on first use.
  static TweenService& Install(Runtime& runtime);
  /// The current runtime's service (added on first use); nullptr without a runtime.
  [[nodiscard]] static TweenService* Current();

  /// Advances the state animators, then every tween, by this frame's scaled or real time.
  void AdvanceAnimations() override;
  /// True while a tween plays or a switched-on state animator is playing a state.
  [[nodiscard]] bool Animating() const override;
  /// Lets a state animator advance in the animation step (called when it is switched on).
  void AddAnimator(StateAnimator& animator);

 private:
  friend class TweenHandle;
  friend class Tweens;
  friend class TweenWork;
  struct Impl;
  struct Tween;

  [[nodiscard]] Tween* Resolve(const TweenHandle& handle) const;
  TweenHandle Make(Tween tween);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
