#include "engine/audio/audio_listener.h"

#include "engine/core/runtime.h"

namespace engine {

AudioListener* AudioListener::Current() {
  if (!Runtime::Exists()) return nullptr;
  for (AudioListener* listener : Runtime::Current().FindAll<AudioListener>())
    if (listener->isActiveAndEnabled()) return listener;
  return nullptr;
}

}  // namespace engine
