// Figure pairs: the cards show their pictures all the time, but a child does
// not take the board in at once. It looks over the board one card after
// another (a quarter of a second each, in an order of its own, every card
// once a sweep) and keeps the last four in mind;
// once two of them show the same sock (the hand taught it socks) it taps
// them, each a reaction after it sees its cue (the match, then the first card
// turning green), and forgets both, as new cards come in their place. After
// looking at three boards' worth of cards without a pair of socks it taps two
// of the same other laundry it has in mind, the only way it has to get new
// cards. A card left green by a stray tap it taps again, to start over.
#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "app/child/game_child.h"
#include "engine/core/scene_object.h"

namespace child {
namespace {

constexpr double kGlanceSeconds = 0.25;
constexpr size_t kCardsInMind = 4;
constexpr int kBoardsBeforeOtherPairs = 3;

struct Card {
  std::string picture;
  engine::Vec2 at;
  bool chosen;
};

struct Seen {
  size_t card;
  std::string picture;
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
    if (std::optional<size_t> chosen = Chosen(cards)) {
      const std::optional<size_t> match = InMind(cards[*chosen].picture, *chosen);
      Tap(now + model.Reaction(), cards[match.value_or(*chosen)], hand, model);
      Forget(*chosen);
      if (match) Forget(*match);
      return;
    }
    Glance(cards, model);
    nextLook_ = now + kGlanceSeconds;
    const std::optional<std::pair<size_t, size_t>> pair =
        PairInMind(glances_ >= kBoardsBeforeOtherPairs * static_cast<int>(cards.size()));
    if (!pair) return;
    const double first = now + model.Reaction();
    Tap(first, cards[pair->first], hand, model);
    Tap(first + 0.05 + model.Reaction(), cards[pair->second], hand, model);
    Forget(pair->first);
    Forget(pair->second);
    glances_ = 0;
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

  static std::optional<size_t> Chosen(const std::vector<Card>& cards) {
    for (size_t i = 0; i < cards.size(); ++i)
      if (cards[i].chosen) return i;
    return std::nullopt;
  }

  void Tap(double at, const Card& card, ChildHand& hand, ChildModel& model) {
    hand.Tap(at, model.TapAt(card.at));
    nextLook_ = at + 0.05;
  }

  // The next card of a sweep over the board in an order of its own; a new
  // sweep once every card has been looked at.
  void Glance(const std::vector<Card>& cards, ChildModel& model) {
    if (sweep_.empty()) {
      for (size_t i = 0; i < cards.size(); ++i) sweep_.push_back(i);
      for (size_t i = sweep_.size(); i > 1; --i)
        std::swap(
            sweep_[i - 1],
            sweep_[std::min(i - 1, static_cast<size_t>(model.Between(0, static_cast<double>(i))))]);
    }
    const size_t card = std::min(sweep_.back(), cards.size() - 1);
    sweep_.pop_back();
    Forget(card);
    mind_.push_back({card, cards[card].picture});
    if (mind_.size() > kCardsInMind) mind_.pop_front();
    ++glances_;
  }

  std::optional<size_t> InMind(const std::string& picture, size_t other) const {
    for (const Seen& seen : mind_)
      if (seen.card != other && seen.picture == picture) return seen.card;
    return std::nullopt;
  }

  std::optional<std::pair<size_t, size_t>> PairInMind(bool otherLaundryToo) const {
    std::optional<std::pair<size_t, size_t>> other;
    for (size_t a = 0; a < mind_.size(); ++a)
      for (size_t b = a + 1; b < mind_.size(); ++b) {
        if (mind_[a].picture != mind_[b].picture) continue;
        if (mind_[a].picture.starts_with("sock")) return std::pair{mind_[a].card, mind_[b].card};
        other = std::pair{mind_[a].card, mind_[b].card};
      }
    return otherLaundryToo ? other : std::nullopt;
  }

  void Forget(size_t card) {
    std::erase_if(mind_, [card](const Seen& seen) { return seen.card == card; });
  }

  std::deque<Seen> mind_;
  std::vector<size_t> sweep_;
  int glances_ = 0;
  double nextLook_ = 0;
};

}  // namespace

std::unique_ptr<GameChild> PairsChild() {
  return std::make_unique<Pairs>();
}

}  // namespace child
