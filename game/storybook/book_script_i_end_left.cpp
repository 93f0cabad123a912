/*
 * Passes control from the left page's text to the right page's typewriter, through
 * BookScript_IRight::_StartRight.
 */
#include "game/storybook/book_script_i_end_left.h"

#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "game/storybook/book_script_i_right.h"

namespace Storybook {

void BookScript_IEndLeft::_FinishLeft() {
  for (BookScript_IRight* right : engine::Runtime::Current().FindAll<BookScript_IRight>()) {
    if (!right->isActiveAndEnabled()) continue;
    right->_StartRight();
    // Stops at the first match: with two enabled right pages, only the one listed first starts.
    return;
  }
}

void BookScript_IEndLeft::Describe(engine::ComponentType<BookScript_IEndLeft>& type) {
  type.Name("BookScript_IEndLeft").Operation("_FinishLeft", &BookScript_IEndLeft::_FinishLeft);
}

}  // namespace Storybook
