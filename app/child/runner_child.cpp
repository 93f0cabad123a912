// Runner: the child watches what comes towards Juju. When a log, a branch or
// the water of a gap is drawn near her (its near edge within a third of the
// screen's width ahead of her nose), it swipes a reaction later: up to jump a
// log or a gap, down to crouch under a branch, where the hand showed it, in
// front of Juju.
#include <algorithm>
#include <string_view>
#include <vector>

#include "app/child/game_child.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace child {
namespace {

constexpr float kNearShareOfScreen = 1.0f / 3.0f;

class Runner final : public GameChild {
 public:
  void Look(double now, const ChildEyes& eyes, ChildHand& hand, ChildModel& model) override {
    const engine::SceneObject* juju = eyes.Shown("Player");
    const std::optional<ScreenBox> jujuBox = juju ? eyes.BoxOf(*juju) : std::nullopt;
    if (!jujuBox) return;
    const float near = eyes.screen().x * kNearShareOfScreen;
    for (std::string_view kind : {"Tronco", "Galho", "Rio"}) {
      for (engine::SceneObject* thing : eyes.ShownNamed(kind)) {
        if (Seen(thing)) continue;
        const std::optional<ScreenBox> box = eyes.BoxOf(*thing);
        if (!box || box->high.x < jujuBox->low.x || box->low.x - jujuBox->high.x > near) continue;
        seen_.emplace_back(thing);
        const double at = std::max(now + model.Reaction(), hand.freeAt(now) + 0.05);
        const ChildModel::Swipe swipe = model.NextSwipe();
        const engine::Vec2 from = model.PressAt(jujuBox->middle());
        const float dy = kind == "Galho" ? -swipe.pixels : swipe.pixels;
        hand.Stroke(at, from, {from.x, from.y + dy}, swipe.seconds);
      }
    }
  }

 private:
  bool Seen(const engine::SceneObject* thing) const {
    return std::any_of(
        seen_.begin(), seen_.end(),
        [thing](const engine::Ref<engine::SceneObject>& s) { return s.Get() == thing; });
  }

  std::vector<engine::Ref<engine::SceneObject>> seen_;
};

}  // namespace

std::unique_ptr<GameChild> RunnerChild() {
  return std::make_unique<Runner>();
}

}  // namespace child
