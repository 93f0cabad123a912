/*
 * Starts a scene's music, either at once or through a one-off wait on SceneMusic::WhenReady, then
 * resets the time scale before the start actions run, so those actions can still change it.
 */
#include "game/core/game_start.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "game/core/scene_music.h"

namespace Core {

void _GameStart::PlayRandomMusic() {
  if (Musics.empty() || !SceneMusic::Ready()) return;
  const auto& music =
      Musics[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Musics.size())))];
  SceneMusic::Play(music);
}

void _GameStart::OnStart() {
  if (Musics.empty()) {
    engine::Log::Warning("Não existe musica em _GameStart", this);
    return;
  }
  if (SceneMusic::Ready()) {
    PlayRandomMusic();
  } else if (!deferredMusic_) {
    // The first scene starts before its audio manager has made the channels.
    deferredMusic_ = SceneMusic::WhenReady.Connect([this] { PlayRandomMusic(); });
  }
  engine::Runtime::Current().time().SetTimeScale(1);
  StartEvents.Invoke();
}

void _GameStart::OnSwitchOff() {
  // The waiting callback captures this component, so its connection must end here; otherwise a
  // later WhenReady would still call into it. Clearing the id lets a later start connect again.
  if (!deferredMusic_) return;
  SceneMusic::WhenReady.Disconnect(*deferredMusic_);
  deferredMusic_.reset();
}

void _GameStart::Describe(engine::ComponentType<_GameStart>& type) {
  type.Name("_GameStart")
      .Field("Musics", &_GameStart::Musics)
      .Field("StartEvents", &_GameStart::StartEvents);
}

}  // namespace Core
