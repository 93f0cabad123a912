#pragma once
// How a level ends: a game's own rules open its win or lose panel (the game
// panels every game screen carries), with the panel's sound on the effects
// channel; whatever must stop or be counted at the end listens for either
// panel beginning to open.
#include <functional>
#include <memory>

namespace engine {
class AudioClip;
}

namespace Storybook {

class _PanelSize;

// Plays the sound, when there is one, and opens the panel, when there is one.
void EndLevel(_PanelSize* panel, const std::shared_ptr<engine::AudioClip>& sound = {});
// Runs `ended` as the win panel (true) or the lose panel (false) begins to
// open, each time it does; either panel may be absent.
void WhenLevelEnds(_PanelSize* win, _PanelSize* lose, const std::function<void(bool won)>& ended);

}  // namespace Storybook
