/*
 * Maps between world units and screen pixels for an orthographic view and picks the main camera
 * from the live ones. WorldToScreen builds the one mapping; the point conversions apply it or its
 * inverse, so they stay consistent with each other. Switching a camera on or off updates the
 * shared registry and marks graphics dirty.
 */
#include "engine/render/camera.h"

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
  // The strict comparison keeps the earlier entry of the list when depths are equal.
  for (Camera* c : DrawRegistry<Camera>::Live())
    if (c->isActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
  return best;
}

Vec2 Camera::ScreenSize() {
  if (RenderService* service = RenderService::Current()) return service->screenSize();
  return {1280, 720};
}

float Camera::aspect() const {
  if (fixedAspect > 0) return fixedAspect;
  Vec2 screen = ScreenSize();
  return screen.y > 0 ? screen.x / screen.y : 16.0f / 9.0f;
}

Vec2 Camera::viewSize() const {
  // With size 5 on a 1280x720 screen the view is about 17.8 by 10 units.
  return {2 * orthographicSize * aspect(), 2 * orthographicSize};
}

Placement Camera::WorldToScreen(Vec2 screenSize) const {
  // Pixels per world unit: 720 / (2 * 5) = 72. A size near zero falls back to 1 to avoid the
  // division.
  float scale = orthographicSize > 1e-6f ? screenSize.y / (2 * orthographicSize) : 1.0f;
  // A fixed view shape stretches the view across the screen's width.
  float scaleX = fixedAspect > 0 && orthographicSize > 1e-6f
                     ? screenSize.x / (2 * orthographicSize * fixedAspect)
                     : scale;
  float radians = transform().rotationZ() * kDegToRad;
  float cs = std::cos(radians), sn = std::sin(radians);
  Vec3 at = transform().position();
  Placement p;
  // Turns the world against the camera's own rotation, so a camera rotated counterclockwise shows
  // its scene rotated clockwise.
  p.a = scaleX * cs;
  p.c = scaleX * sn;
  p.b = -scale * sn;
  p.d = scale * cs;
  // Chosen so that the camera's position lands on the centre of the screen.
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
  // The z is the distance from the camera, which ScreenToWorldPoint adds back.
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
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth);
}

}  // namespace engine
