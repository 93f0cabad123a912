/*
 * Converts between world units and screen pixels through one Placement, which WorldToScreen builds
 * from the camera's position, rotation and visible height. The point conversions apply that
 * mapping or its inverse, so both directions agree. Switching a camera on or off updates the
 * registry that main() searches and marks the graphics dirty.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/draw_registry.h"
#include "engine/render/graphic.h"
#include "engine/render/render_service.h"

namespace engine {

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : DrawRegistry<Camera>::Live())
    if (c->isActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
  return best;
}

Vec2 Camera::ScreenSize() {
  if (RenderService* service = RenderService::Current()) return service->screenSize();
  return {1280, 720};
}

namespace {

// A screen without a positive size counts as 16:9, which keeps ViewHalfHeight from dividing by
// zero.
float AspectOf(Vec2 screen) {
  return screen.x > 0 && screen.y > 0 ? screen.x / screen.y : 16.0f / 9.0f;
}

}  // namespace

float Camera::aspect() const {
  return AspectOf(ScreenSize());
}

float Camera::ViewHalfHeight(Vec2 screenSize) const {
  // With orthographicSize 5 and playfieldWidth 16, a 1280x720 screen needs only 4.5 for the width,
  // so 5 stays; a 720x1280 screen needs about 14.2.
  return std::max(orthographicSize, playfieldWidth / (2 * AspectOf(screenSize)));
}

Vec2 Camera::viewSize() const {
  float half = ViewHalfHeight(ScreenSize());
  return {2 * half * aspect(), 2 * half};
}

Placement Camera::WorldToScreen(Vec2 screenSize) const {
  float half = ViewHalfHeight(screenSize);
  // One scale for both axes: pixels per world unit.
  float scale = half > 1e-6f ? screenSize.y / (2 * half) : 1.0f;
  // The world turns opposite to the camera, hence the minus sign on b rather than c.
  float radians = transform().rotationZ() * kDegToRad;
  float cs = std::cos(radians), sn = std::sin(radians);
  Vec3 at = transform().position();
  Placement p;
  p.a = scale * cs;
  p.c = scale * sn;
  p.b = -scale * sn;
  p.d = scale * cs;
  // The offset puts the camera's own position at the screen's centre. With half height 5 on
  // 1280x720 the scale is 72, so an unrotated camera at the origin shows world (1, 0) at (712,
  // 360).
  p.tx = screenSize.x * 0.5f - (p.a * at.x + p.c * at.y);
  p.ty = screenSize.y * 0.5f - (p.b * at.x + p.d * at.y);
  return p;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  return WorldToScreen(ScreenSize()).Inverse().Apply(screen);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 world = ScreenToWorldPoint(screen.xy());
  // The z of a screen point is a distance in front of the camera.
  return {world.x, world.y, transform().position().z + screen.z};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  return WorldToScreen(ScreenSize()).Apply(world);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec2 screen = WorldToScreenPoint(world.xy());
  return {screen.x, screen.y, world.z - transform().position().z};
}

void Camera::OnSwitchOn() {
  DrawRegistry<Camera>::Add(this);
  Graphic::MarkAnyDirty();
}

void Camera::OnSwitchOff() {
  DrawRegistry<Camera>::Remove(this);
  Graphic::MarkAnyDirty();
}

void Camera::Describe(ComponentType<Camera>& type) {
  type.Name("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("playfieldWidth", &Camera::playfieldWidth)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth);
}

}  // namespace engine
