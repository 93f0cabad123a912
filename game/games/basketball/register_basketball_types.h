#pragma once
// Makes the basketball game's components, its level record and the dotted
// path of the throw known to content.

namespace engine {
class Registry;
}

namespace Storybook {

void RegisterBasketballTypes(engine::Registry& registry);

}  // namespace Storybook
