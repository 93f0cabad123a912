/*
 * Turns a click, or a direct call of Press, into one run of onClick, provided the button is
 * active, enabled and interactable just then.
 */
#include "engine/ui/button.h"

#include "engine/content/registry.h"

namespace engine {

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
  Press();
}

void Button::Describe(ComponentType<Button>& type) {
  type.Name("Button")
      .Inherits<Selectable>()
      .Field("onClick", &Button::onClick)
      .Operation("Press", &Button::Press);
}

}  // namespace engine
