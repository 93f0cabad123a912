/*
 * Registers the trigger's eight event lists as content fields named after their members; the
 * handler methods take no notice of the event data and just invoke the matching list, in which a
 * scene puts its operations.
 */
#include "engine/ui/pointer_event_trigger.h"

#include "engine/content/registry.h"

namespace engine {

void PointerEventTrigger::Describe(ComponentType<PointerEventTrigger>& type) {
  type.Name("PointerEventTrigger")
      .Field("onPointerDown", &PointerEventTrigger::onPointerDown)
      .Field("onPointerUp", &PointerEventTrigger::onPointerUp)
      .Field("onPointerClick", &PointerEventTrigger::onPointerClick)
      .Field("onPointerEnter", &PointerEventTrigger::onPointerEnter)
      .Field("onPointerExit", &PointerEventTrigger::onPointerExit)
      .Field("onBeginDrag", &PointerEventTrigger::onBeginDrag)
      .Field("onDrag", &PointerEventTrigger::onDrag)
      .Field("onEndDrag", &PointerEventTrigger::onEndDrag);
}

}  // namespace engine
