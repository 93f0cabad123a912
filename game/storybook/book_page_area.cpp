/*
 * Passes three pointer callbacks on to event lists that Describe publishes as fields for content
 * to wire. The pointer data is dropped here, so listeners get no position from the call.
 */
#include "game/storybook/book_page_area.h"

#include "engine/content/registry.h"

namespace Storybook {

void BookPageArea::OnBeginDrag(engine::PointerEventData& /*data*/) {
  onDragBegin.Invoke();
}

void BookPageArea::OnEndDrag(engine::PointerEventData& /*data*/) {
  onDragEnd.Invoke();
}

void BookPageArea::OnPointerClick(engine::PointerEventData& /*data*/) {
  onTap.Invoke();
}

void BookPageArea::Describe(engine::ComponentType<BookPageArea>& type) {
  type.Name("BookPageArea")
      .Field("onDragBegin", &BookPageArea::onDragBegin)
      .Field("onDragEnd", &BookPageArea::onDragEnd)
      .Field("onTap", &BookPageArea::onTap);
}

}  // namespace Storybook
