#pragma once
// Pointer events wired in content: each event runs its event list, so a
// scene can bind a press, a release or a drag on an object to any operation
// (a book's page areas, a game's tap zones) without code.
#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// Runs an event list for each pointer event on its object (or on a child
/// without handlers of its own).
class PointerEventTrigger : public Component,
                            public PointerDownHandler,
                            public PointerUpHandler,
                            public PointerClickHandler,
                            public PointerEnterHandler,
                            public PointerExitHandler,
                            public BeginDragHandler,
                            public DragHandler,
                            public EndDragHandler {
 public:
  static void Describe(ComponentType<PointerEventTrigger>& type);

  EventList onPointerDown;
  EventList onPointerUp;
  EventList onPointerClick;
  EventList onPointerEnter;
  EventList onPointerExit;
  EventList onBeginDrag;
  EventList onDrag;
  EventList onEndDrag;

  void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
  void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
  void OnPointerClick(PointerEventData&) override { onPointerClick.Invoke(); }
  void OnPointerEnter(PointerEventData&) override { onPointerEnter.Invoke(); }
  void OnPointerExit(PointerEventData&) override { onPointerExit.Invoke(); }
  void OnBeginDrag(PointerEventData&) override { onBeginDrag.Invoke(); }
  void OnDrag(PointerEventData&) override { onDrag.Invoke(); }
  void OnEndDrag(PointerEventData&) override { onEndDrag.Invoke(); }
};

}  // namespace engine
