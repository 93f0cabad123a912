#pragma once
// Where a scene's start sends its music: the audio layer, which owns the
// music channel, connects itself here, so the core never reaches up into it.
#include <memory>

#include "engine/core/signal.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace Core {

class SceneMusic {
 public:
  SceneMusic() = delete;

  struct Outlet {
    bool (*ready)() = nullptr;  // the music channel exists
    void (*play)(const std::shared_ptr<engine::AudioClip>& clip) = nullptr;  // looped
  };

  /// Connects the audio layer (once, when its types are registered).
  static void Connect(Outlet outlet) { outlet_ = outlet; }
  /// The music channel exists now.
  [[nodiscard]] static bool Ready() { return outlet_.ready && outlet_.ready(); }
  /// Plays a clip looped on the music channel; nothing before it is ready.
  static void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (Ready() && outlet_.play) outlet_.play(clip);
  }
  /// Raised by the audio layer once the channels have been made.
  static inline engine::Signal<> WhenReady;

 private:
  static inline Outlet outlet_{nullptr, nullptr};
};

}  // namespace Core
