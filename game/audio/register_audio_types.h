#pragma once
// Makes the storybook's audio components (and the engine's audio types they
// stand on) known to content.

namespace engine {
class Registry;
}

namespace Storybook {

// Registers SI_AudioManger and its _TipoAudio, Sc_AudioSliderUpdate and
// Core::_GameStart; also the engine's audio players, listener and clips.
void RegisterAudioTypes(engine::Registry& registry);

}  // namespace Storybook
