#pragma once
// The root of an interface tree. A screen-space canvas covers the screen (its
// rect is the screen divided by the scale factor, so children lay out in
// reference units); a world-space canvas is a rect node placed in the scene.
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  static void Describe(ComponentType<Canvas>& type);

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  /// Canvases and sprites with a higher order draw on top.
  int sortingOrder = 0;
  /// The camera of a screen-space-camera canvas (the main camera when unset);
  /// also the camera world-space canvases are seen through.
  Ref<Camera> worldCamera;
  /// Distance in front of the camera of a screen-space-camera canvas.
  float planeDistance = 100;

  /// The canvas of the tree this one is nested in, or itself at the top.
  [[nodiscard]] Canvas& rootCanvas();
  [[nodiscard]] bool isRootCanvas() const;
  /// Reference units to screen pixels (from the canvas scaler; 1 without one).
  [[nodiscard]] float scaleFactor() const;
  /// The camera the canvas is seen through (null for overlays).
  [[nodiscard]] Camera* camera() const;
  /// Places a root screen-space canvas over a screen of this size; writes the
  /// transform only when something differs (so a resting screen stays clean).
  void UpdateLayout(Vec2 screenSize);
  /// This canvas's world space to screen pixels (origin bottom-left, y up).
  [[nodiscard]] Placement WorldToScreen(Vec2 screenSize) const;
  /// The same for the current screen size.
  [[nodiscard]] Placement WorldToScreen() const;

  void OnSwitchOn() override;
  void OnSwitchOff() override;
};

/// Keeps an interface made for a reference resolution the same on any screen.
class CanvasScaler : public Component {
 public:
  static void Describe(ComponentType<CanvasScaler>& type);

  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode {
    MatchWidthOrHeight,  ///< blend width and height matching by matchWidthOrHeight
    Expand,              ///< the whole reference area always fits on the screen
    Shrink               ///< the reference area always covers the screen
  };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1280, 720};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  /// 0 matches the width, 1 the height (MatchWidthOrHeight only).
  float matchWidthOrHeight = 0;
  /// The factor of ConstantPixelSize.
  float scaleFactor = 1;

  /// Reference units to pixels on a screen of this size.
  [[nodiscard]] float ScaleFor(Vec2 screenSize) const;

  /// Lays the canvas on its object out again (a scaler added after it).
  void OnSwitchOn() override;
};

}  // namespace engine
