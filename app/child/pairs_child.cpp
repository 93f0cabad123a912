// Figure pairs: the cards show their pictures all the time, so the child
// needs no memory; one reaction after each tap's result is drawn it looks
// again. It taps two cards with the same sock (the hand taught it socks); with
// no pair of socks in sight it taps two of the same other laundry, the only
// way it has to get new cards; with no pair at all it taps any card.
#include <map>
#include <optional>
#include <vector>

#include "app/child/game_child.h"
#include "engine/core/scene_object.h"

namespace child {
namespace {

struct Card {
  std::string picture;
  engine::Vec2 at;
  bool chosen;
};

bool Green(const engine::Color& c) {
  return c.g > 0.9f && c.r < 0.2f && c.b < 0.2f;
}

class Pairs final : public GameChild {
 public:
  void Look(double now, const ChildEyes& eyes, ChildHand& hand, ChildModel& model) override {
    if (!hand.idle() || now < nextLook_) return;
    const std::vector<Card> cards = Cards(eyes);
    if (cards.empty()) return;
    const std::optional<size_t> target = Choose(cards, model);
    if (!target) return;
    const double at = now + model.Reaction();
    hand.Tap(at, model.TapAt(cards[*target].at));
    // It looks again once this tap's result is drawn.
    nextLook_ = at + 0.05;
  }

 private:
  static std::vector<Card> Cards(const ChildEyes& eyes) {
    std::vector<Card> cards;
    const engine::SceneObject* board = eyes.Shown("Tabuleiro/Casas");
    if (!board) return cards;
    for (int i = 0; i < board->childCount(); ++i) {
      const engine::SceneObject* card = board->child(i);
      const engine::SceneObject* back = eyes.Shown("Tabuleiro/Fundos/Fundo_" + std::to_string(i));
      const std::optional<engine::Vec2> at = eyes.PointOf(*card);
      if (!at) continue;
      const std::optional<engine::Color> tint = back ? eyes.TintOf(*back) : std::nullopt;
      cards.push_back({eyes.PictureOf(*card), *at, tint && Green(*tint)});
    }
    return cards;
  }

  static std::optional<size_t> Choose(const std::vector<Card>& cards, ChildModel& model) {
    std::map<std::string, std::vector<size_t>> socks, others;
    std::optional<size_t> chosen;
    for (size_t i = 0; i < cards.size(); ++i) {
      (cards[i].picture.starts_with("sock") ? socks : others)[cards[i].picture].push_back(i);
      if (cards[i].chosen) chosen = i;
    }
    if (chosen) {
      for (size_t i : socks[cards[*chosen].picture])
        if (i != *chosen) return i;
    }
    auto pairs = [](const std::map<std::string, std::vector<size_t>>& kinds) {
      std::vector<size_t> firsts;
      for (const auto& [picture, at] : kinds)
        if (at.size() >= 2) firsts.push_back(at.front());
      return firsts;
    };
    std::vector<size_t> firsts = pairs(socks);
    if (firsts.empty()) {
      if (chosen) {
        for (size_t i : others[cards[*chosen].picture])
          if (i != *chosen) return i;
      }
      firsts = pairs(others);
    }
    if (firsts.empty())
      return static_cast<size_t>(model.Between(0, static_cast<double>(cards.size())));
    return firsts[static_cast<size_t>(model.Between(0, static_cast<double>(firsts.size())))];
  }

  double nextLook_ = 0;
};

}  // namespace

std::unique_ptr<GameChild> PairsChild() {
  return std::make_unique<Pairs>();
}

}  // namespace child
