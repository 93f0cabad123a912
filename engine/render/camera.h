#pragma once
// Orthographic camera: shows orthographicSize world units above and below its
// position, as wide as the screen's aspect asks, one scale in both directions
// (a circle stays a circle on every screen); clears to its background. On a
// screen too narrow for its playfield it shows more above and below instead
// of cutting the playfield's sides.
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

class Camera : public Component {
 public:
  static void Describe(ComponentType<Camera>& type);

  /// Half the visible height in world units.
  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  /// Cameras with a lower depth are the main one first.
  int depth = 0;
  /// World units the view is at least wide, centred on the camera (0: no
  /// such need). The height is kept where the screen is wide enough; on a
  /// narrower one the view grows in both directions until this width fits.
  float playfieldWidth = 0;

  /// The main camera: the switched-on camera with the lowest depth (the first
  /// switched on wins a tie); null when none.
  [[nodiscard]] static Camera* main();
  /// The size of the screen the cameras draw to (the render service's, or
  /// 1280x720 when there is none).
  [[nodiscard]] static Vec2 ScreenSize();

  /// Width over height of the view: the screen's.
  [[nodiscard]] float aspect() const;
  /// Half the visible height on a screen of this size: orthographicSize, or
  /// more where the playfield needs it.
  [[nodiscard]] float ViewHalfHeight(Vec2 screenSize) const;
  /// Visible size in world units.
  [[nodiscard]] Vec2 viewSize() const;
  /// Screen pixels (origin bottom-left, y up) to a world point on the z of the camera's target
  /// plane (0).
  [[nodiscard]] Vec2 ScreenToWorldPoint(Vec2 screen) const;
  [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// A world point to screen pixels (origin bottom-left, y up).
  [[nodiscard]] Vec2 WorldToScreenPoint(Vec2 world) const;
  [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
  /// The world-to-screen mapping for a screen of this size.
  [[nodiscard]] Placement WorldToScreen(Vec2 screenSize) const;

  void OnSwitchOn() override;
  void OnSwitchOff() override;
};

}  // namespace engine
