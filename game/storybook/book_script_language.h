#pragma once
// The current-language form of a designer's Portuguese text, for the page
// texts and answers that are made in code.
#include <string>

namespace engine {
class Component;
}

namespace Storybook {

// The translation of a Portuguese phrase through the scene's _Language. The
// phrase itself when the scene has no _Language, and also, after a message,
// when the dictionary does not know it (a reader sees the Portuguese text
// rather than nothing).
[[nodiscard]] std::string BookScriptTranslate(const std::string& portuguese,
                                              const engine::Component* context);

}  // namespace Storybook
