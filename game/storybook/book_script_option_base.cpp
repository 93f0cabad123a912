/*
 * Fills the answer cards of a decision, then shows them. OnStart collects the cards, and
 * _ActiveAnswer later writes the end event, answer texts and titles into them before switching
 * them on. From there each card works alone: its Choose hands _Next and _MyText to the typewriter
 * whose label holds the marker.
 */
#include "game/storybook/book_script_option_base.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/text_graphic.h"
#include "game/storybook/book_script_click_options.h"
#include "game/storybook/book_script_language.h"

namespace Storybook {
namespace {

// The first label on the object itself or, depth first, on its switched-on
// children (the card itself is still switched off when it is given its title).
engine::TextGraphic* FindTitleLabel(const engine::SceneObject& object) {
  if (auto* label = object.GetComponent<engine::TextGraphic>()) return label;
  for (const auto& child : object.children()) {
    if (!child->activeSelf()) continue;
    // A branch without a label gives null, and the search goes on with the next sibling.
    if (engine::TextGraphic* label = FindTitleLabel(*child)) return label;
  }
  return nullptr;
}

}  // namespace

void BookScript_OptionBase::OnStart() {
  Answers = CollectAnswers();
}

void BookScript_OptionBase::_ActiveAnswer() {
  std::vector<BookScript_ClickOptions*> cards;
  // Cards gone since OnStart drop out and later ones move up: if the first of three is gone, the
  // second becomes cards[0] and takes the Answer_1 texts.
  for (const engine::Ref<BookScript_ClickOptions>& answer : Answers)
    if (BookScript_ClickOptions* card = answer.Get()) cards.push_back(card);
  // Too few cards is logged but does not stop the call: a single card still gets the first answer
  // and is shown.
  if (cards.size() < 2)
    engine::Log::Error(
        "BookScript_OptionBase precisa de duas respostas (BookScript_ClickOptions), tem " +
            std::to_string(cards.size()),
        this);

  // A third card gets the end event too, but keeps its own answer text and title.
  for (BookScript_ClickOptions* card : cards) card->_Next = NextTextToWrite;

  const std::string* titles[2] = {&Answer_1_Title, &Answer_2_Title};
  const std::string* texts[2] = {&Answer_1_TextAppend, &Answer_2_TextAppend};
  for (std::size_t i = 0; i < 2 && i < cards.size(); ++i)
    cards[i]->_MyText = BookScriptTranslate(*texts[i], this);
  for (std::size_t i = 0; i < 2 && i < cards.size(); ++i) {
    if (engine::TextGraphic* label = FindTitleLabel(cards[i]->object()))
      label->SetText(BookScriptTranslate(*titles[i], this));
    else
      engine::Log::Warning("Resposta sem texto para o título", &cards[i]->object());
  }

  // Switching one on runs its start, which may change the scene: weak references.
  std::vector<engine::Ref<BookScript_ClickOptions>> shown(cards.begin(), cards.end());
  // Switched on only after all cards are filled, so code run by the first card's start already
  // finds the second one's texts in place.
  for (const engine::Ref<BookScript_ClickOptions>& card : shown)
    if (card) card->object().SetActive(true);
}

void BookScript_OptionBase::Describe(engine::ComponentType<BookScript_OptionBase>& type) {
  type.Name("BookScript_OptionBase")
      .Field("NextTextToWrite", &BookScript_OptionBase::NextTextToWrite)
      .Field("Answer_1_Title", &BookScript_OptionBase::Answer_1_Title)
      .Field("Answer_1_TextAppend", &BookScript_OptionBase::Answer_1_TextAppend)
      .Field("Answer_2_Title", &BookScript_OptionBase::Answer_2_Title)
      .Field("Answer_2_TextAppend", &BookScript_OptionBase::Answer_2_TextAppend)
      .Operation("_ActiveAnswer", &BookScript_OptionBase::_ActiveAnswer);
}

}  // namespace Storybook
