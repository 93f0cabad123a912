#pragma once
// Registers the kit's components (feedback player, countdown, random offset) with the
// content registry.

namespace engine {

/// Registers FeedbackPlayer, its step kinds, Countdown and its formats (and
/// the audio and text types they refer to). Safe to call more than once.
void RegisterKitTypes();

}  // namespace engine
