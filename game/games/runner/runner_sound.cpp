/*
 * Hands a clip to the shared effects manager, checking both first so callers can pass an unset
 * clip.
 */
#include "game/games/runner/runner_sound.h"

#include "engine/audio/audio_clip.h"
#include "game/audio/cl_audio_type.h"
#include "game/audio/si_audio_manger.h"

namespace Storybook {

void PlayRunnerSound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (clip && SI_AudioManger::_EfeitosSonoros) SI_AudioManger::_EfeitosSonoros->PlayAndKill(clip);
}

}  // namespace Storybook
