#pragma once
// The figure-pairs game's content types.
namespace engine {
class Registry;
}

namespace Storybook {

void RegisterFigurePairsTypes(engine::Registry& registry);

}  // namespace Storybook
