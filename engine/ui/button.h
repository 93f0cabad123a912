#pragma once
// A pressable widget: a click (press and release over it) runs its onClick
// list while it is interactable and switched on.
#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  static void Describe(ComponentType<Button>& type);

  /// Runs on every accepted press: content calls first, then code listeners.
  EventList onClick;

  /// Presses the button as a click would: nothing while it is not
  /// interactable or switched off.
  void Press();

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
