#pragma once
// Makes the audio components and the clip loader known to content.

namespace engine {

/// Registers AudioPlayer and AudioListener with their fields and operations,
/// and the .wav/.ogg clip loader. Safe to call more than once.
void RegisterAudioTypes();

}  // namespace engine
