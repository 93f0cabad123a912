/*
 * Draws the child's delays, aim and swipes from one seeded generator. Every draw advances it, so
 * adding or reordering calls changes all later results for the same seed.
 */
#include "app/child/child_model.h"

#include <algorithm>
#include <cmath>

namespace child {

ChildModel::ChildModel(std::uint32_t seed, engine::Vec2 screen) : random_(seed), screen_(screen) {}

double ChildModel::Between(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random_);
}

double ChildModel::Reaction() {
  const double drawn = std::normal_distribution<double>(kReactionMean, kReactionSpread)(random_);
  // Draws under the least reaction are raised to it, not drawn again.
  return std::max(kReactionLeast, drawn);
}

engine::Vec2 ChildModel::PressAt(engine::Vec2 target) {
  // Each axis is off by up to 25 pixels on its own; the result may lie off the screen.
  return {target.x + static_cast<float>(Between(-kTapSpread, kTapSpread)),
          target.y + static_cast<float>(Between(-kTapSpread, kTapSpread))};
}

engine::Vec2 ChildModel::TapAt(engine::Vec2 target) {
  if (Between(0, 1) < kStrayShare)
    return {static_cast<float>(Between(0, screen_.x)), static_cast<float>(Between(0, screen_.y))};
  return PressAt(target);
}

ChildModel::Swipe ChildModel::NextSwipe() {
  return {static_cast<float>(Between(kSwipeShortest, kSwipeLongest)),
          Between(kSwipeQuickest, kSwipeSlowest)};
}

engine::Vec2 ChildModel::Unsteady(engine::Vec2 meant) {
  const float length = meant.Length() * static_cast<float>(1 + Between(-kDragError, kDragError));
  // The angle from the horizontal on the drag's own side, so a fifth of it
  // is a fifth whichever way the child pulls.
  const float side = meant.x < 0 ? -1.0f : 1.0f;
  // A pull of (-115, -100) gives about -41 degrees, so a fifth is 8; measured from the positive x
  // axis it would be 28.
  const float elevation = std::atan2(meant.y, std::fabs(meant.x));
  const float angle = elevation * static_cast<float>(1 + Between(-kDragError, kDragError));
  return {side * length * std::cos(angle), length * std::sin(angle)};
}

}  // namespace child
