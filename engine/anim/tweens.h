#pragma once
// Tweens: change an object's position or scale, a picture's or label's
// opacity, or any number, over a duration, then call back. Tweens run on
// scaled time (stand still while the time scale is 0) unless told to use real
// time, advance once per frame after the late-frame callbacks, and end
// silently when their target is destroyed.
//
//   Tweens::MoveY(hand, 2.0f, 0.75f).SetLoops(-1);   // bob for ever, restarting
//   TweenHandle s = Tweens::Sequence();
//   s.Append(Tweens::Move(cloud, a, 3)).Append(Tweens::Move(cloud, b, 6)).SetLoops(-1);
//
// A tween starts at the first frame after it is made: its start value is read
// then (inside a sequence: when the sequence reaches it; later loops restart
// from the values read the first time).
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/anim/ease.h"
#include "engine/core/math.h"

namespace engine {

class Graphic;
class SceneObject;

/// Refers to one tween or sequence; every operation on a handle whose tween
/// has ended (or was never made) does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;

  /// The easing curve (default: Tweens::defaultEase(), out-quad unless changed).
  TweenHandle& SetEase(Ease ease);
  /// By name ("inOutSine"); an unknown name is logged and the curve kept.
  TweenHandle& SetEase(std::string_view name);
  /// Runs on real time (goes on while the game is paused).
  TweenHandle& SetRealTime(bool realTime = true);
  /// Plays this many times (-1: for ever), each time restarting from the start.
  TweenHandle& SetLoops(int loops);
  /// Waits this many seconds before starting.
  TweenHandle& SetDelay(float seconds);
  /// Called once when the tween (all its loops) completes, or when killed with completion.
  TweenHandle& OnComplete(std::function<void()> callback);
  /// Ends the tween now; with complete, it first jumps to its end and calls back.
  void Kill(bool complete = false);
  /// True until the tween has completed or been killed (a tween inside a
  /// sequence: while its sequence is).
  [[nodiscard]] bool IsActive() const;

  /// Sequences only: plays the tween after what is already in the sequence
  /// (the sequence takes the tween over; it no longer plays on its own).
  TweenHandle& Append(TweenHandle tween);
  /// Sequences only: a pause.
  TweenHandle& AppendInterval(float seconds);
  /// Sequences only: a call at this point of the sequence.
  TweenHandle& AppendCallback(std::function<void()> callback);

  [[nodiscard]] bool IsNull() const { return slot_ == 0; }
  bool operator==(const TweenHandle&) const = default;

 private:
  friend class TweenService;
  friend class TweenWork;
  TweenHandle(uint32_t slot, uint64_t generation) : slot_(slot), generation_(generation) {}
  uint32_t slot_ = 0;
  uint64_t generation_ = 0;
};

/// Making and ending tweens on the current runtime's tween service.
class Tweens {
 public:
  /// Moves the object's world position to the target.
  static TweenHandle Move(SceneObject& object, Vec3 target, float seconds);
  /// Moves only the world x (or y); the other axes stay free for other code.
  static TweenHandle MoveX(SceneObject& object, float x, float seconds);
  static TweenHandle MoveY(SceneObject& object, float y, float seconds);
  /// Changes the object's local scale.
  static TweenHandle Scale(SceneObject& object, Vec3 target, float seconds);
  /// Changes a picture's or label's opacity (its colour's alpha) to alpha.
  static TweenHandle Fade(Graphic& graphic, float alpha, float seconds);
  /// Drives any number from one value to another; the setter is called every frame.
  /// With an owner the tween belongs to that object (ends with it, Kill(owner) ends it).
  static TweenHandle Value(float from, float to, float seconds, std::function<void(float)> setter,
                           SceneObject* owner = nullptr);
  /// An empty sequence to Append to; it starts at the next frame.
  static TweenHandle Sequence();

  /// Ends every tween of the object (and of its graphics), and every sequence
  /// that holds one; returns how many ended.
  static int Kill(SceneObject& object, bool complete = false);
  /// Ends every tween; returns how many ended.
  static int KillAll(bool complete = false);
  /// Kills every tween without completion and discards the library's own
  /// state (pooled storage, default settings). Old handles stay dead.
  static void Reset();
  /// Tweens playing now (sequences count once).
  [[nodiscard]] static int ActiveCount();
  /// The curve new tweens get.
  [[nodiscard]] static Ease defaultEase();
  static void SetDefaultEase(Ease ease);
};

}  // namespace engine
