#pragma once
// The runner game's content types.
namespace engine {
class Registry;
}

namespace Storybook {

void RegisterRunnerTypes(engine::Registry& registry);

}  // namespace Storybook
