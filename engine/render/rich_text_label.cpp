/*
 * Setters that store a value and mark transforms changed; text equal to the current one is
 * skipped, colour is not.
 */
#include "engine/render/rich_text_label.h"

#include "engine/core/transform.h"

namespace engine {

void RichTextLabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Transform::MarkChanged();
}

void RichTextLabel::SetColor(Color color) {
  color_ = color;
  Transform::MarkChanged();
}

}  // namespace engine
