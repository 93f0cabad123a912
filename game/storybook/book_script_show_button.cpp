/*
 * Switches on the object it sits on, so the call has to come from elsewhere, such as an event
 * wired to _ShowButton.
 */
#include "game/storybook/book_script_show_button.h"

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"

namespace Storybook {

void BookScript_ShowButton::_ShowButton() {
  object().SetActive(true);
}

void BookScript_ShowButton::Describe(engine::ComponentType<BookScript_ShowButton>& type) {
  type.Name("BookScript_ShowButton").Operation("_ShowButton", &BookScript_ShowButton::_ShowButton);
}

}  // namespace Storybook
