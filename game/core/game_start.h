#pragma once
// How every scene starts: one of its musics plays, looped, on the music
// channel (as soon as the audio manager has made the channels), the global
// time scale goes back to 1 and the scene's start actions run.
#include <memory>
#include <optional>
#include <vector>

#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "engine/core/signal.h"
#include "game/core/singletons.h"

namespace engine {
class AudioClip;
}

namespace Core {

class _GameStart : public Storybook::_ResetedInstance<_GameStart> {
 public:
  static void Describe(engine::ComponentType<_GameStart>& type);

  // The scene's background musics; one is picked at random.
  std::vector<std::shared_ptr<engine::AudioClip>> Musics;
  // The scene's start actions.
  engine::EventList StartEvents;

  void OnStart() override;
  // A music still waiting for the audio manager is not played any more.
  void OnSwitchOff() override;

 private:
  void PlayRandomMusic();

  std::optional<engine::Signal<>::Id> deferredMusic_;
};

}  // namespace Core
