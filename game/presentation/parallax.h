#pragma once
// Background layers that wrap around: _Parallax follows the camera by a
// fraction (for scenes whose camera moves), _ParallaxStand scrolls by itself
// a fixed step per frame (for scenes whose camera stands still).
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/presentation/register_presentation_types.h"

namespace Storybook {

class _Parallax : public engine::Component {
 public:
  static void Describe(engine::ComponentType<_Parallax>& type);

  void OnStart() override;
  void OnPhysicsStep() override;

 private:
  // The picture's width in world units.
  float Lenght = 0;
  // The layer's current base x.
  float StartPos = 0;
  engine::Ref<engine::SceneObject> Cam;
  // 0 moves with the world, 1 moves with the camera.
  float ParallaxSpeed = 0;
};

class _ParallaxStand : public engine::Component {
 public:
  static void Describe(engine::ComponentType<_ParallaxStand>& type);

  void OnStart() override;
  void OnFrame() override;

 private:
  float Lenght = 0;
  float ReStartPos = 0;
  // Distance scrolled since the last wrap.
  float Acumulado = 0;
  // The middle copy of the layer.
  engine::Ref<engine::SceneObject> PositionMidleObject;
  // x step per frame (not per second); negative scrolls to the left.
  float ParallaxSpeed = 0;
};

// The width of the picture drawn on the object (its sprite's world bounds);
// 0, after a message, when it has none.
[[nodiscard]] float PictureWidth(engine::Component& layer);

}  // namespace Storybook
