#pragma once
// What an upright screen (taller than wide) shows instead of the scene: a
// friendly picture asking to turn the device onto its side, where the book
// and the games fit. The scene is laid out for a landscape frame and would
// be tiny or cut on an upright one.
#include "engine/core/math.h"

namespace engine {

class DrawContext;

/// Taller than wide: the turn picture is shown instead of the scene.
[[nodiscard]] inline bool IsUpright(Vec2 screenSize) {
  return screenSize.y > screenSize.x;
}

/// The content path of the picture (an SVG drawn by tools/art).
inline constexpr const char* kTurnPicturePath = "pictures/program/turn_device";

/// Fills the screen with a calm colour and draws the turn picture centred,
/// as large as fits with a margin. Without the picture, only the colour.
void DrawTurnPicture(DrawContext& context);

}  // namespace engine
