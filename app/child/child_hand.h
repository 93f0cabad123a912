#pragma once
// The child's one finger: presses, moves and lifts planned ahead in time and
// played out frame by frame through the same pointer input a window feeds.
// At most one press or lift a frame, so a tap always spans two frames.
#include <deque>

#include "engine/core/math.h"

namespace child {

struct Finger {
  engine::Vec2 at{0, 0};
  bool down = false;
};

class ChildHand {
 public:
  /// Presses for one frame at `at` (seconds of the child's clock) and lifts.
  void Tap(double at, engine::Vec2 where);
  void Press(double at, engine::Vec2 where);
  /// Glides from wherever the finger is to `where`, arriving at `at`.
  void GlideTo(double at, engine::Vec2 where);
  void Lift(double at);
  /// Press, glide over `seconds`, lift.
  void Stroke(double at, engine::Vec2 from, engine::Vec2 to, double seconds);

  /// Nothing planned and the finger up.
  [[nodiscard]] bool idle() const { return keys_.empty() && !finger_.down; }
  /// When the last planned move is due (now when nothing is planned).
  [[nodiscard]] double freeAt(double now) const;
  [[nodiscard]] const Finger& finger() const { return finger_; }
  /// Forgets every plan and lifts (a new scene: nothing carries over).
  void Forget();

  /// The finger for the frame at `now`.
  const Finger& Step(double now);

 private:
  struct Key {
    double at;
    engine::Vec2 where;
    bool down;
    bool glide;
  };
  void Plan(Key key);

  std::deque<Key> keys_;
  Finger finger_;
  double lastAt_ = 0;
};

}  // namespace child
