// The audio types.
#include "tests/support/registered_types.h"

#include "engine/audio/register_audio_types.h"

// Fills the test support's registration hook with the audio types.
void testsupport::RegisterTypes() {
  engine::RegisterAudioTypes();
}
