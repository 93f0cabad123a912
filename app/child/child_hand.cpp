/*
 * Queues timed finger positions and plays them back as the clock advances. The planning methods
 * only append keys; Step, called once a frame, consumes the due ones and moves the finger.
 */
#include "app/child/child_hand.h"

#include <algorithm>

namespace child {

void ChildHand::Plan(Key key) {
  // Kept in time order: a plan never goes back before one already made.
  if (!keys_.empty()) key.at = std::max(key.at, keys_.back().at);
  keys_.push_back(key);
}

void ChildHand::Tap(double at, engine::Vec2 where) {
  Press(at, where);
  Lift(at);
}

void ChildHand::Press(double at, engine::Vec2 where) {
  Plan({at, where, true, false});
}

void ChildHand::GlideTo(double at, engine::Vec2 where) {
  Plan({at, where, true, true});
}

// Lifts where the last plan ends, so the lift itself never moves the finger.
void ChildHand::Lift(double at) {
  const engine::Vec2 where = keys_.empty() ? finger_.at : keys_.back().where;
  Plan({at, where, false, false});
}

void ChildHand::Stroke(double at, engine::Vec2 from, engine::Vec2 to, double seconds) {
  Press(at, from);
  GlideTo(at + seconds, to);
  Lift(at + seconds);
}

double ChildHand::freeAt(double now) const {
  return keys_.empty() ? now : std::max(now, keys_.back().at);
}

void ChildHand::Forget() {
  keys_.clear();
  finger_.down = false;
}

const Finger& ChildHand::Step(double now) {
  while (!keys_.empty() && keys_.front().at <= now) {
    const Key key = keys_.front();
    const bool edge = key.down != finger_.down;
    finger_ = {key.where, key.down};
    lastAt_ = key.at;
    keys_.pop_front();
    // Stops at a press or lift, leaving later due keys for the next call; otherwise a tap's two
    // keys, due together, would cancel out unseen.
    if (edge) return finger_;
  }
  if (!keys_.empty() && keys_.front().glide && finger_.down) {
    const Key& next = keys_.front();
    const double span = next.at - lastAt_;
    // Share of the remaining way: halfway through a glide of 100 it moves 50, at three quarters
    // half of the 50 left.
    const float share = span > 0 ? static_cast<float>((now - lastAt_) / span) : 1.0f;
    finger_.at = finger_.at + (next.where - finger_.at) * std::clamp(share, 0.0f, 1.0f);
    lastAt_ = now;
  }
  return finger_;
}

}  // namespace child
