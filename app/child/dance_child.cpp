// Dance steps: the child watches each arrow fall and taps its lane's button
// once it sees the arrow touch the button, a reaction later; one finger, at
// most three taps a second.
#include <algorithm>
#include <vector>

#include "app/child/game_child.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace child {
namespace {

constexpr double kQuickestTaps = 1.0 / 3.0;

class Dance final : public GameChild {
 public:
  void Look(double now, const ChildEyes& eyes, ChildHand& hand, ChildModel& model) override {
    std::erase_if(seen_, [](const engine::Ref<engine::SceneObject>& item) { return !item; });
    for (engine::SceneObject* button : eyes.ShownNamed("BT_")) {
      const std::optional<ScreenBox> buttonBox = eyes.BoxOf(*button);
      const engine::SceneObject* lane = eyes.Shown("Pista_" + LaneName(button->name()) + "/Queda");
      if (!buttonBox || !lane) continue;
      for (const auto& item : lane->children()) {
        if (!item->activeInHierarchy() || item->destroying() || Seen(item.get())) continue;
        const std::optional<ScreenBox> box = eyes.BoxOf(*item);
        if (!box || box->low.y > buttonBox->high.y) continue;
        seen_.emplace_back(item.get());
        const double at = std::max(now + model.Reaction(), lastTap_ + kQuickestTaps);
        hand.Tap(at, model.TapAt(buttonBox->middle()));
        lastTap_ = at;
      }
    }
  }

 private:
  // "BT_Azul_01" is the button of the lane "Pista_Azul".
  static std::string LaneName(const std::string& button) {
    const std::string rest = button.substr(3);
    return rest.substr(0, rest.find('_'));
  }
  bool Seen(const engine::SceneObject* item) const {
    return std::any_of(
        seen_.begin(), seen_.end(),
        [item](const engine::Ref<engine::SceneObject>& s) { return s.Get() == item; });
  }

  std::vector<engine::Ref<engine::SceneObject>> seen_;
  double lastTap_ = -1;
};

}  // namespace

std::unique_ptr<GameChild> DanceChild() {
  return std::make_unique<Dance>();
}

}  // namespace child
