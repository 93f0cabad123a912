#pragma once
// A page area of the book that the reader drags: the drag's start and its
// release run the wired calls (Book.OnMouseDragRightPage / OnMouseRelease).
// It reacts to a drag, not to a plain press, so a tap on something inside
// the page (a text that shows itself at once, an answer card) stays a tap.
#include "engine/content/event_list.h"
#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace Storybook {

class BookPageArea : public engine::Component,
                     public engine::BeginDragHandler,
                     public engine::EndDragHandler {
 public:
  // The pointer started dragging on the area.
  engine::EventList onDragBegin;
  // That drag's pointer was released.
  engine::EventList onDragEnd;

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
};

}  // namespace Storybook
