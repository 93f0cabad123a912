/*
 * Gives one ball its life from switch-on to removal: it claims the camera at the start, measures
 * its own time every frame and asks the runtime to destroy it once a limit is reached. The
 * destruction callback then hands the camera back, using the follower and the position saved at
 * switch-on. Collisions only add sound and touch neither time count.
 */
#include "game/games/basketball/basquete_bola_controler.h"

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody2d.h"
#include "game/audio/cl_audio_type.h"
#include "game/audio/si_audio_manger.h"
#include "game/presentation/camera_follow_smooth.h"

namespace Storybook {

void Basquete_BolaControler::OnSwitchOn() {
  const std::vector<_CameraFollowSmooth*> followers =
      engine::Runtime::Current().FindAll<_CameraFollowSmooth>();
  // The first follower found is used; with none the reference stays empty and the ball plays
  // without camera moves.
  CameraFollowScript = followers.empty() ? nullptr : followers.front();
  if (_CameraFollowSmooth* follower = CameraFollowScript.Get()) {
    follower->_StartFollow(&object());
    OriginalCameraPosition = follower->object().transform().position();
  }
}

void Basquete_BolaControler::OnFrame() {
  // Scaled time: a paused game keeps its ball.
  const float dt = engine::Runtime::Current().time().deltaTime();
  if (dt <= 0 || object().destroying()) return;
  emJogo_ += dt;
  const engine::Rigidbody2D* body = object().GetComponent<engine::Rigidbody2D>();
  const float speed = body ? body->velocity().Length() : 0;
  // Only an unbroken slow spell counts: 0.8 s below the limit, then one fast frame, and the count
  // is back at 0. A ball without a body reads as speed 0, so it goes after TempoParado.
  parado_ = speed < VelocidadeParada ? parado_ + dt : 0;
  if (emJogo_ >= TempoMaximoEmJogo || parado_ >= TempoParado)
    engine::Runtime::Current().Destroy(object());
}

void Basquete_BolaControler::OnCollisionBegin(const engine::Collision2D& collision) {
  // Rolling and resting touches make no sound.
  constexpr float kAudibleSpeed = 1.5f;
  if (SomQuique && collision.relativeVelocity.Length() > kAudibleSpeed &&
      SI_AudioManger::_EfeitosSonoros)
    SI_AudioManger::_EfeitosSonoros->PlayAndKill(SomQuique);
}

void Basquete_BolaControler::OnDestroyed() {
  if (_CameraFollowSmooth* follower = CameraFollowScript.Get()) {
    follower->_StopFollow();
    follower->object().transform().SetPosition(OriginalCameraPosition);
  }
}

void Basquete_BolaControler::Describe(engine::ComponentType<Basquete_BolaControler>& type) {
  type.Name("Basquete_BolaControler")
      .Field("TempoMaximoEmJogo", &Basquete_BolaControler::TempoMaximoEmJogo)
      .Field("VelocidadeParada", &Basquete_BolaControler::VelocidadeParada)
      .Field("TempoParado", &Basquete_BolaControler::TempoParado)
      .Field("SomQuique", &Basquete_BolaControler::SomQuique);
}

}  // namespace Storybook
