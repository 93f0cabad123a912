#include "game/storybook/book_script_show_button.h"

#include "engine/core/scene_object.h"

namespace Storybook {

void BookScript_ShowButton::_ShowButton() {
  object().SetActive(true);
}

}  // namespace Storybook
