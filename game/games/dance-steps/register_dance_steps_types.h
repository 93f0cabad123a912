#pragma once
// The dance game's content types.
namespace engine {
class Registry;
}

namespace Storybook {

void RegisterDanceStepsTypes(engine::Registry& registry);

}  // namespace Storybook
