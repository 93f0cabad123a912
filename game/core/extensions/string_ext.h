#pragma once
// Rich-text helpers for texts.
#include <string>

namespace Extensions {

class _String {
 public:
  _String() = delete;

  // The text inside the rich-text label's bold tags.
  [[nodiscard]] static std::string Bold(const std::string& Text) { return "<b>" + Text + "</b>"; }
};

}  // namespace Extensions
