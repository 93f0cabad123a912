#pragma once
// A short effect on the effects channel; nothing when there is no clip or no
// audio manager in the scene.
#include <memory>

namespace engine {
class AudioClip;
}

namespace Storybook {

void PlayRunnerSound(const std::shared_ptr<engine::AudioClip>& clip);

}  // namespace Storybook
