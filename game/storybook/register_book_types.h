#pragma once
// Registers the page-curl book's types (Book, AutoFlip, Sc_ManagePage,
// BookPageArea and FlipMode) with the content registry. Safe to call twice.
namespace engine {
class Registry;
}

namespace Storybook {
void RegisterBookTypes(engine::Registry& registry);
void RegisterBookTypes();
}  // namespace Storybook
