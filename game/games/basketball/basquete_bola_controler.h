#pragma once
// On each thrown ball: the camera follows it while it flies and jumps back to
// where it stood when the ball is gone. A ball that comes to rest, or stays in
// play too long, removes itself, so the shooter always gets the next try.
#include <memory>
#include "engine/content/type_description.h"

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"

namespace engine {
class AudioClip;
}

namespace Storybook {

class _CameraFollowSmooth;

class Basquete_BolaControler : public engine::Component, public engine::ContactListener2D {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Basquete_BolaControler>& type);

  engine::Ref<_CameraFollowSmooth> CameraFollowScript;
  engine::Vec3 OriginalCameraPosition;
  // Seconds of play (scaled time) after which the ball goes whatever it does.
  float TempoMaximoEmJogo = 7;
  // Below this speed (units per second) for TempoParado seconds the ball counts as at rest.
  float VelocidadeParada = 0.35f;
  float TempoParado = 1;
  // Played on the effects channel when the ball hits something hard enough.
  std::shared_ptr<engine::AudioClip> SomQuique;

  void OnSwitchOn() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void OnCollisionBegin(const engine::Collision2D& collision) override;

 private:
  float emJogo_ = 0;
  float parado_ = 0;
};

}  // namespace Storybook
