/*
 * Registers the listener component under its name and searches the current runtime for the first
 * one that is active and enabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/content/registry.h"
#include "engine/core/runtime.h"

namespace engine {

void AudioListener::Describe(ComponentType<AudioListener>& type) {
  type.Name("AudioListener");
}

AudioListener* AudioListener::Current() {
  if (!Runtime::Exists()) return nullptr;
  for (AudioListener* listener : Runtime::Current().FindAll<AudioListener>())
    if (listener->isActiveAndEnabled()) return listener;
  return nullptr;
}

}  // namespace engine
