#include "game/storybook/book_page_area.h"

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

}  // namespace Storybook
