#pragma once
// Makes the presentation components (value animation users, panels, scene
// transitions and helpers, motion effects and the camera follower) known to
// content: their designer-set fields and the operations scenes wire.

namespace engine {
class Registry;
}

namespace Storybook {

void RegisterPresentationTypes(engine::Registry& registry);
// The same, on the one registry of the run.
void RegisterPresentationTypes();

}  // namespace Storybook
