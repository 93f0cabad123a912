#include "engine/audio/register_audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_player.h"
#include "engine/content/registry.h"

namespace engine {

void RegisterAudioTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  AudioClip::RegisterLoader();
  Registry& registry = Registry::Instance();
  registry.Component<AudioPlayer>("AudioPlayer")
      .Field("clip", &AudioPlayer::clip_)
      .Field("volume", &AudioPlayer::volume_)
      .Field("loop", &AudioPlayer::loop_)
      .Field("mute", &AudioPlayer::mute_)
      .Field("playOnStart", &AudioPlayer::playOnStart_)
      .Operation("Play", &AudioPlayer::Play)
      .Operation("Stop", &AudioPlayer::Stop)
      .Operation("Pause", &AudioPlayer::Pause)
      .Operation("UnPause", &AudioPlayer::UnPause)
      .Operation("SetVolume", &AudioPlayer::SetVolume)
      .Operation("SetMute", &AudioPlayer::SetMute);
  registry.Component<AudioListener>("AudioListener");
}

}  // namespace engine
