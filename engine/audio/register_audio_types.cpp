/*
 * Hooks sound into content: the clip loader first, then both audio components in the shared
 * Registry.
 */
#include "engine/audio/register_audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_player.h"
#include "engine/content/registry.h"

namespace engine {

void RegisterAudioTypes() {
  AudioClip::RegisterLoader();
  Registry::Instance().Add<AudioPlayer, AudioListener>();
}

}  // namespace engine
