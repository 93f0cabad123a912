// Basketball: a reaction after Nina holds a ball again, the child presses on
// the ball and pulls back the way the hand showed (down and to the left),
// watching the dotted path: it pulls further while the dots fall short of the
// hoop and less while they fly over, until they go down through the ring
// (within a third of its opening from the middle). Then it lets go, its
// finger off the meant drag by up to a fifth in length and in angle.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "app/child/game_child.h"

namespace child {
namespace {

// The hand's pull, in pixels on a 1280x720 screen: about two world units.
constexpr engine::Vec2 kFirstPull{-115, -100};
constexpr double kLookEvery = 0.12;
constexpr int kMostLooks = 60;
constexpr float kSettledShare = 1.0f / 3.0f;
constexpr float kLongestPull = 420;
constexpr int kDots = 16;
constexpr float kTurnStep = 0.07f;  // about 4 degrees
constexpr float kSteepest = 1.3f;   // about 75 degrees

class Basketball final : public GameChild {
 public:
  void Look(double now, const ChildEyes& eyes, ChildHand& hand, ChildModel& model) override {
    switch (phase_) {
      case Phase::Waiting:
        return Wait(now, eyes, hand, model);
      case Phase::Aiming:
        return Aim(now, eyes, hand, model);
      case Phase::Thrown:
        if (eyes.Shown("Bola(Clone)")) phase_ = Phase::Flying;
        return;
      case Phase::Flying:
        if (!eyes.Shown("Bola(Clone)")) phase_ = Phase::Waiting;
        return;
    }
  }

 private:
  enum class Phase { Waiting, Aiming, Thrown, Flying };

  void Wait(double now, const ChildEyes& eyes, ChildHand& hand, ChildModel& model) {
    if (!hand.idle() || eyes.Shown("Bola(Clone)") || eyes.Shown("Nina/Mao/BolaVindo") ||
        eyes.Shown("Mira"))
      return;
    const std::optional<engine::Vec2> ball = eyes.PointOf("Nina/Mao");
    if (!ball) return;
    press_ = model.PressAt(*ball);
    hand.Press(now + model.Reaction(), press_);
    length_ = kFirstPull.Length();
    elevation_ = std::atan2(-kFirstPull.y, -kFirstPull.x);
    looks_ = 0;
    aimUnseen_ = false;
    nextLook_ = 0;
    phase_ = Phase::Aiming;
  }

  void Aim(double now, const ChildEyes& eyes, ChildHand& hand, ChildModel& model) {
    // A finger lifted for it (a panel came up) throws as a release would.
    if (hand.idle()) phase_ = Phase::Thrown;
    if (!hand.finger().down || now < nextLook_) return;
    // A press the game did not take (made while the level was not ready):
    // the aim does not show, so the child lifts and tries again.
    if (!eyes.Shown("Mira")) {
      if (aimUnseen_) {
        hand.Lift(now);
        phase_ = Phase::Waiting;
      }
      aimUnseen_ = true;
      nextLook_ = now + kLookEvery;
      return;
    }
    aimUnseen_ = false;
    nextLook_ = now + kLookEvery;
    if (looks_ == 0) {
      hand.GlideTo(now + kLookEvery, Within(eyes, press_ + Pull()));
      ++looks_;
      return;
    }
    const std::optional<Sight> sight = Look(eyes);
    if (!sight) return;
    if (!sight->settled && ++looks_ < kMostLooks) {
      Steer(*sight);
      hand.GlideTo(now + kLookEvery, Within(eyes, press_ + Pull()));
      return;
    }
    const double dt = 1.0 / 60.0;
    hand.GlideTo(now + dt, Within(eyes, press_ + model.Unsteady(Pull())));
    hand.Lift(now + 2 * dt);
    phase_ = Phase::Thrown;
  }

  // What the dots show: how far (pixels) they pass the ring's middle on
  // their way down (below 0 short, above 0 over), or that they never come up
  // to the ring's height; nothing while they are not drawn.
  struct Sight {
    bool low = false;
    float miss = 0;
    bool settled = false;
  };

  std::optional<Sight> Look(const ChildEyes& eyes) {
    const std::optional<engine::Vec2> front = eyes.PointOf("AroFrente");
    const std::optional<engine::Vec2> back = eyes.PointOf("AroFundo");
    if (!front || !back) return std::nullopt;
    std::vector<engine::Vec2> dots;
    for (int i = 0; i < kDots; ++i)
      if (auto at = eyes.PointOf("Pontos/Ponto" + std::to_string(i))) dots.push_back(*at);
    if (dots.size() < 2) return std::nullopt;
    const float ringY = (front->y + back->y) / 2, middle = (front->x + back->x) / 2;
    reach_ = std::max(40.0f, middle - dots.front().x);
    Sight sight;
    for (size_t i = 0; i + 1 < dots.size(); ++i) {
      const engine::Vec2 a = dots[i], b = dots[i + 1];
      if (a.y >= ringY && b.y < ringY) {
        sight.miss = a.x + (b.x - a.x) * (a.y - ringY) / (a.y - b.y) - middle;
        sight.settled = std::fabs(sight.miss) <= (back->x - front->x) / 2 * kSettledShare;
        return sight;
      }
    }
    if (std::none_of(dots.begin(), dots.end(), [&](engine::Vec2 d) { return d.y >= ringY; })) {
      sight.low = true;
      return sight;
    }
    // Still up in the air at the last dot.
    sight.miss = dots.back().x < middle ? -reach_ * 0.25f : reach_ * 0.2f;
    return sight;
  }

  // Dots under the ring: pull more downwards (a higher throw) and a little
  // further; dots through the ring's height: further when short, less when
  // over, as the reach grows about with the square of the pull.
  void Steer(const Sight& sight) {
    if (sight.low) {
      elevation_ = std::min(kSteepest, elevation_ + kTurnStep);
      length_ *= 1.04f;
    } else {
      length_ *= std::clamp(1.0f - 0.5f * sight.miss / reach_, 0.85f, 1.15f);
    }
    length_ = std::min(length_, kLongestPull);
  }

  [[nodiscard]] engine::Vec2 Pull() const {
    return {-length_ * std::cos(elevation_), -length_ * std::sin(elevation_)};
  }

  static engine::Vec2 Within(const ChildEyes& eyes, engine::Vec2 at) {
    const engine::Vec2 screen = eyes.screen();
    return {std::clamp(at.x, 2.0f, screen.x - 2), std::clamp(at.y, 2.0f, screen.y - 2)};
  }

  Phase phase_ = Phase::Waiting;
  engine::Vec2 press_{0, 0};
  float length_ = 0;
  float elevation_ = 0;
  int looks_ = 0;
  bool aimUnseen_ = false;
  double nextLook_ = 0;
  float reach_ = 400;
};

}  // namespace

std::unique_ptr<GameChild> BasketballChild() {
  return std::make_unique<Basketball>();
}

}  // namespace child
