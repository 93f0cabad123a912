#pragma once
// The modelled child's figures: how fast it reacts to what it sees, how well
// it aims a tap or a drag, how often a tap goes astray and how it swipes.
// Its own seeded generator, apart from the game's, so that the child's hands
// and the game's draws do not disturb each other.
#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace child {

class ChildModel {
 public:
  static constexpr double kReactionMean = 0.6;
  static constexpr double kReactionSpread = 0.2;
  static constexpr double kReactionLeast = 0.35;
  static constexpr float kTapSpread = 25;
  static constexpr double kStrayShare = 0.2;
  static constexpr float kSwipeShortest = 60, kSwipeLongest = 120;
  static constexpr double kSwipeQuickest = 0.15, kSwipeSlowest = 0.4;
  static constexpr float kDragError = 0.2f;

  ChildModel(std::uint32_t seed, engine::Vec2 screen);

  /// Seconds from seeing a cue to the finger starting to move.
  [[nodiscard]] double Reaction();
  /// Where a tap meant for `target` lands: near it, or, one tap in five,
  /// anywhere on the screen.
  [[nodiscard]] engine::Vec2 TapAt(engine::Vec2 target);
  /// Where a press meant for `target` lands: near it (a press that starts a
  /// drag is made with care, it never strays).
  [[nodiscard]] engine::Vec2 PressAt(engine::Vec2 target);
  struct Swipe {
    float pixels;
    double seconds;
  };
  [[nodiscard]] Swipe NextSwipe();
  /// A drag as meant, then as the hand makes it: its length and its angle
  /// from the horizontal each off by up to a fifth.
  [[nodiscard]] engine::Vec2 Unsteady(engine::Vec2 meant);
  /// A uniform draw in [low, high).
  [[nodiscard]] double Between(double low, double high);
  [[nodiscard]] engine::Vec2 screen() const { return screen_; }

 private:
  std::mt19937 random_;
  engine::Vec2 screen_;
};

}  // namespace child
