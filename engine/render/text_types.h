#pragma once
// Registers the text labels, their fields and the sprite-sheet record.

namespace engine {

/// Registers TextLabel, RichTextLabel, TextAlignment and SpriteSheet (and the
/// drawing types they build on). Safe to call more than once.
void RegisterTextTypes();

}  // namespace engine
