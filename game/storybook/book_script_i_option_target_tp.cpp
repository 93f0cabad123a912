/*
 * Appends the text of a dragged answer card to the typewriter on the same object. The cards are
 * collected once at start, so one created later is not noticed.
 */
#include "game/storybook/book_script_i_option_target_tp.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/storybook/book_script_click_options.h"
#include "game/storybook/sc_writing_tp.h"

namespace Storybook {

void BookScript_IOptionTargetTP::OnStart() {
  Answers = CollectAnswers();
  MyWritingScript = object().GetComponent<Sc_WritingTP>();
  if (!MyWritingScript)
    engine::Log::Error("BookScript_IOptionTargetTP sem Sc_WritingTP no mesmo objeto", this);
}

void BookScript_IOptionTargetTP::OnPointerUp(engine::PointerEventData& /*data*/) {
  for (const engine::Ref<BookScript_ClickOptions>& answer : Answers) {
    BookScript_ClickOptions* card = answer.Get();
    Sc_WritingTP* typewriter = MyWritingScript.Get();
    // A card sets _DraggingObj while it follows the pointer and clears it in its own OnPointerUp,
    // so a card already released is skipped. Only text is added here; points and end event belong
    // to Choose.
    if (card && typewriter && card->_DraggingObj) typewriter->_AppendText(card->_MyText);
  }
}

void BookScript_IOptionTargetTP::OnPointerMove(engine::PointerEventData& /*data*/) {}

void BookScript_IOptionTargetTP::Describe(engine::ComponentType<BookScript_IOptionTargetTP>& type) {
  type.Name("BookScript_IOptionTargetTP");
}

}  // namespace Storybook
