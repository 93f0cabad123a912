#pragma once
// A page area of the book that the reader drags or taps: the drag's start
// and its release run the wired calls (Book.OnMouseDragRightPage /
// OnMouseRelease), a tap without a drag runs its own (Book.OnMouseTapRightPage).
// A press on something inside the page that takes taps itself (a text being
// typed, a button) stays that thing's tap.
#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"

namespace Storybook {

class BookPageArea : public engine::Component,
                     public engine::BeginDragHandler,
                     public engine::EndDragHandler,
                     public engine::PointerClickHandler {
 public:
  static void Describe(engine::ComponentType<BookPageArea>& type);

  // The pointer started dragging on the area.
  engine::EventList onDragBegin;
  // That drag's pointer was released.
  engine::EventList onDragEnd;
  // Pressed and released on the area without dragging.
  engine::EventList onTap;

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace Storybook
