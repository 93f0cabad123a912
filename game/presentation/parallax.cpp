/*
 * Moves background layers sideways and makes them jump by picture widths, so that a row of copies
 * seems endless. Both components measure their picture once, at start, and change only x.
 * _Parallax works its x out afresh from the camera and a base that it shifts, while _ParallaxStand
 * adds a step to wherever the layer stands.
 */
#include "game/presentation/parallax.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/extensions/go_ext.h"

namespace Storybook {

float PictureWidth(engine::Component& layer) {
  const engine::SpriteRenderer* drawer =
      Extensions::_GO::GetM<engine::SpriteRenderer>(layer.object());
  if (!drawer) return 0;
  // Takes the extremes of all corners, so a turned or mirrored picture is measured too: corners
  // from x = -3 to x = 5 give 8.
  const auto corners = drawer->WorldCorners();
  float lo = corners[0].x, hi = corners[0].x;
  for (const engine::Vec2& c : corners) {
    lo = std::min(lo, c.x);
    hi = std::max(hi, c.x);
  }
  return hi - lo;
}

void _Parallax::OnStart() {
  if (engine::Camera* camera = engine::Camera::main())
    Cam = &camera->object();
  else
    engine::Log::Warning("_Parallax: não há câmera principal", this);
  StartPos = transform().position().x;
  Lenght = PictureWidth(*this);
}

// In the fixed step, as the camera follows there: a frame between two steps
// then shows the layer and the camera part-way alike, and the layer holds
// still against the view.
void _Parallax::OnPhysicsStep() {
  const engine::SceneObject* cam = Cam.Get();
  if (!cam) return;
  const float camX = cam->transform().position().x;
  // How far the camera has moved past the layer. With speed 0.25, base 0, width 20 and the camera
  // at 40, the layer stands at 10 and temp is 30; that is beyond 20, so the base becomes 40 and
  // the next step places the layer at 50.
  const float temp = camX * (1 - ParallaxSpeed);
  const float dist = camX * ParallaxSpeed;
  const engine::Vec3 at = transform().position();
  transform().SetPosition({StartPos + dist, at.y, at.z});
  if (temp > StartPos + Lenght)
    StartPos += 2 * Lenght;
  else if (temp < StartPos - Lenght)
    StartPos -= 2 * Lenght;
}

void _ParallaxStand::OnStart() {
  Lenght = PictureWidth(*this);
  if (const engine::SceneObject* middle = PositionMidleObject.Get())
    ReStartPos = middle->transform().position().x - Lenght;
  else
    engine::Log::Warning("_ParallaxStand: PositionMidleObject não foi definido", this);
}

void _ParallaxStand::OnFrame() {
  Acumulado += ParallaxSpeed;
  engine::Vec3 at = transform().position();
  at.x += ParallaxSpeed;
  // With the middle copy at 0 and a width of 20, ReStartPos is -20: a layer passing -40 reappears
  // at 20, three widths on. Only the left side is tested, so the wrap serves negative speeds.
  if (at.x < ReStartPos - Lenght) {
    Acumulado = 0;
    at.x = ReStartPos + 2 * Lenght;
  }
  transform().SetPosition(at);
}

void _Parallax::Describe(engine::ComponentType<_Parallax>& type) {
  type.Name("_Parallax").Field("ParallaxSpeed", &_Parallax::ParallaxSpeed);
}

void _ParallaxStand::Describe(engine::ComponentType<_ParallaxStand>& type) {
  type.Name("_ParallaxStand")
      .Field("PositionMidleObject", &_ParallaxStand::PositionMidleObject)
      .Field("ParallaxSpeed", &_ParallaxStand::ParallaxSpeed);
}

}  // namespace Storybook
