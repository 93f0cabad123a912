/*
 * Fits screen-space interface roots to the screen and supplies the placement that turns canvas
 * coordinates into pixels. UpdateLayout takes a factor from the scaler on the same object, sizes
 * the rect to the screen divided by it, then scales and places the rect over the screen or the
 * camera's view. WorldToScreen relies on that: an overlay's world units already are pixels, while
 * other modes go through the camera. Switching a canvas on or off updates DrawRegistry and marks
 * graphics dirty.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_registry.h"
#include "engine/render/graphic.h"

namespace engine {
namespace {

bool Near(float a, float b) {
  return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(a));
}
bool Near(Vec2 a, Vec2 b) {
  return Near(a.x, b.x) && Near(a.y, b.y);
}
bool Near(Vec3 a, Vec3 b) {
  return Near(a.x, b.x) && Near(a.y, b.y) && Near(a.z, b.z);
}

}  // namespace

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  // The walk goes on to the top, so the outermost enabled canvas wins; disabled ones are passed
  // over.
  for (SceneObject* o = object().parent(); o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return *root;
}

bool Canvas::isRootCanvas() const {
  for (SceneObject* o = object().parent(); o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = object().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled() || renderMode == RenderMode::WorldSpace) return 1.0f;
  return scaler->ScaleFor(Camera::ScreenSize());
}

Camera* Canvas::camera() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  // An inactive or disabled worldCamera falls back to the main camera.
  if (Camera* c = worldCamera.Get(); c && c->isActiveAndEnabled()) return c;
  return Camera::main();
}

void Canvas::UpdateLayout(Vec2 screenSize) {
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  // Both sizes are divisors or dividends below, so an empty screen keeps the last layout.
  if (screenSize.x <= 0 || screenSize.y <= 0) return;
  const CanvasScaler* scaler = object().GetComponent<CanvasScaler>();
  float scale = scaler && scaler->enabled() ? scaler->ScaleFor(screenSize) : 1.0f;
  if (scale <= 1e-6f) scale = 1.0f;
  // A 1920x1200 screen at scale 1.5 gives a 1280x800 rect.
  Vec2 size{screenSize.x / scale, screenSize.y / scale};
  Vec3 position{screenSize.x * 0.5f, screenSize.y * 0.5f, 0};
  float unit = scale;
  float rotation = 0;
  // With no camera found, the pixel-based overlay values above stay in force, matching the default
  // placement WorldToScreen then returns.
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? camera() : nullptr;
  if (cam) {
    // Spread over the camera's view, planeDistance in front of it.
    float worldPerPixel = 2 * cam->ViewHalfHeight(screenSize) / screenSize.y;
    // With a view half height of 5 on 1080 pixels, a pixel is 10/1080 units; at scale 1.5, a rect
    // 720 high spans 10 units, the full view.
    unit = scale * worldPerPixel;
    Vec3 at = cam->transform().position();
    position = {at.x, at.y, at.z + planeDistance};
    rotation = cam->transform().rotationZ();
  }
  Transform& t = transform();
  RectData wanted;
  wanted.anchorMin = wanted.anchorMax = wanted.pivot = {0.5f, 0.5f};
  wanted.sizeDelta = size;
  const std::optional<RectData>& current = t.rectData();
  bool sameRect = current && Near(current->sizeDelta, size) &&
                  current->anchorMin == wanted.anchorMin &&
                  current->anchorMax == wanted.anchorMax && current->pivot == wanted.pivot;
  if (!sameRect) {
    wanted.anchoredPosition = current ? current->anchoredPosition : Vec2{};
    t.SetRect(wanted);
  }
  if (!Near(t.position(), position)) t.SetPosition(position);
  // World z is compared with itself, so only x and y count there; depth is held to a local scale
  // of 1.
  if (!Near(t.lossyScale(), Vec3{unit, unit, t.lossyScale().z}) || !Near(t.localScale().z, 1.0f)) {
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3{1, 1, 1};
    // A parent scale near zero is not divided by, which keeps the result finite.
    auto div = [](float v, float s) { return std::fabs(s) > 1e-9f ? v / s : v; };
    // A wanted unit of 1.5 under a parent scaled by 2 becomes a local 0.75.
    t.SetLocalScale({div(unit, parentScale.x), div(unit, parentScale.y), 1});
  }
  if (!Near(t.rotationZ(), rotation)) t.SetRotationZ(rotation);
}

Placement Canvas::WorldToScreen(Vec2 screenSize) const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) return {};
  if (Camera* cam = camera()) return cam->WorldToScreen(screenSize);
  return {};
}

Placement Canvas::WorldToScreen() const {
  return WorldToScreen(Camera::ScreenSize());
}

void Canvas::OnSwitchOn() {
  DrawRegistry<Canvas>::Add(this);
  UpdateLayout(Camera::ScreenSize());
  Graphic::MarkAnyDirty();
}

void Canvas::OnSwitchOff() {
  DrawRegistry<Canvas>::Remove(this);
  Graphic::MarkAnyDirty();
}

void CanvasScaler::OnSwitchOn() {
  // An inactive canvas can wait, since its own OnSwitchOn lays it out.
  if (Canvas* canvas = object().GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled())
    canvas->UpdateLayout(Camera::ScreenSize());
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 ||
      screenSize.y <= 0)
    return 1.0f;
  float sx = screenSize.x / referenceResolution.x;
  float sy = screenSize.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blend in log space so 0.5 treats a doubled width like a halved height.
  float m = Clamp01(matchWidthOrHeight);
  // Factors 2 and 0.5 at m = 0.5 have logs 1 and -1, which blend to 0 and give 1, where a plain
  // average would give 1.25. The size checks above keep both logs defined.
  return std::exp2(Lerp(std::log2(sx), std::log2(sy), m));
}

void Canvas::Describe(ComponentType<Canvas>& type) {
  type.Name("Canvas")
      .Field("renderMode", &Canvas::renderMode)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance);
}

void CanvasScaler::Describe(ComponentType<CanvasScaler>& type) {
  type.Name("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::scaleFactor);
}

}  // namespace engine
