#pragma once
// The types of the frame the four games share.
namespace engine {
class Registry;
}

namespace Storybook {

void RegisterFrameTypes(engine::Registry& registry);

}  // namespace Storybook
