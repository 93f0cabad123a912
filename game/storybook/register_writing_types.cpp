/*
 * Adds Sc_WritingTP, the BookScript_ components and BookRunner_SelectEndBooks to a content
 * registry in a single call.
 */
#include "game/storybook/register_writing_types.h"

#include "engine/content/registry.h"
#include "engine/render/canvas.h"
#include "game/storybook/book_runner_select_end_books.h"
#include "game/storybook/book_script_click_options.h"
#include "game/storybook/book_script_i_end_left.h"
#include "game/storybook/book_script_i_end_right.h"
#include "game/storybook/book_script_i_option_target_tp.h"
#include "game/storybook/book_script_i_right.h"
#include "game/storybook/book_script_option_base.h"
#include "game/storybook/book_script_show_button.h"
#include "game/storybook/book_script_texte_append.h"
#include "game/storybook/sc_writing_tp.h"

namespace Storybook {

void RegisterWritingTypes(engine::Registry& registry) {
  // Both versions go through this one list, so a component left out of it is registered by
  // neither.
  registry.Add<Sc_WritingTP, BookScript_TexteAppend, BookScript_IRight, BookScript_IEndLeft,
               BookScript_IEndRight, BookScript_ShowButton, BookScript_ClickOptions,
               BookScript_IOptionTargetTP, BookScript_OptionBase, BookRunner_SelectEndBooks>();
}

// For callers that hold no registry of their own: passes on the shared instance.
void RegisterWritingTypes() {
  RegisterWritingTypes(engine::Registry::Instance());
}

}  // namespace Storybook
