#pragma once
// Registers the page-text typewriter, the components that chain a spread's
// texts, and the decision and ending components with the content registry.
// Safe to call more than once.
namespace engine {
class Registry;
}

namespace Storybook {
void RegisterWritingTypes(engine::Registry& registry);
void RegisterWritingTypes();
}  // namespace Storybook
