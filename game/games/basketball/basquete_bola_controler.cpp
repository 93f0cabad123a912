/*
 * Runs a thrown ball from switch-on to removal. OnSwitchOn finds the hoop and points the camera at
 * the ball; PromiseBasket may then note the step at which the free flight passes the opening.
 * OnPhysicsStep compares successive centres to report a basket, while OnFrame runs the timers that
 * destroy the ball. OnCollisionBegin starts the floor timer, and OnDestroyed gives the camera
 * back.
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
#include "game/games/basketball/basquete_areas.h"
#include "game/games/trajectory/dots_path.h"
#include "game/presentation/camera_follow_smooth.h"

namespace Storybook {

namespace {

// Physics steps the ball may lag its promised passage (a rim's touch slows
// it) before the promise counts; and how far ahead a promise looks.
constexpr int kPromiseGraceSteps = 4;
constexpr int kPromiseSteps = 300;

}  // namespace

void Basquete_BolaControler::OnSwitchOn() {
  // The first hoop with an opening is taken; with none, hoop_ stays empty and the ball counts no
  // basket.
  for (GameBasquete_GoalAro* hoop : engine::Runtime::Current().FindAll<GameBasquete_GoalAro>())
    if (hoop->HasOpening()) {
      hoop_ = hoop;
      break;
    }
  // Start from the real position, so the first physics step tests the ball's own short move and
  // not a line from a default point.
  last_ = Centre();
  const std::vector<_CameraFollowSmooth*> followers =
      engine::Runtime::Current().FindAll<_CameraFollowSmooth>();
  CameraFollowScript = followers.empty() ? nullptr : followers.front();
  if (_CameraFollowSmooth* follower = CameraFollowScript.Get()) {
    follower->_StartFollow(&object());
    OriginalCameraPosition = follower->object().transform().position();
  }
}

engine::Vec2 Basquete_BolaControler::Centre() const {
  const engine::Vec3 at = object().transform().position();
  return {at.x, at.y};
}

// Computes the free flight and keeps its first passage; a flight without one leaves promisedStep_
// empty. step_ counts from the switch-on, so the call belongs before the ball's first physics
// step.
void Basquete_BolaControler::PromiseBasket(engine::Vec2 force, const engine::Rigidbody2D& body) {
  const GameBasquete_GoalAro* hoop = hoop_.Get();
  if (!hoop) return;
  const engine::Vec2 start = Centre();
  const std::optional<std::size_t> passage =
      hoop->FirstPassage(start, ThrowFlight(force, body, start, kPromiseSteps));
  // Entry k of the flight is where the ball stands after k + 1 steps.
  if (passage) promisedStep_ = static_cast<int>(*passage) + 1;
}

void Basquete_BolaControler::OnPhysicsStep() {
  if (object().destroying()) return;
  const engine::Vec2 now = Centre();
  GameBasquete_GoalAro* hoop = hoop_.Get();
  // counted_ lets a ball score once, by whichever test succeeds first. A passage at entry 59 gives
  // promisedStep_ 60, so a ball held up by the rim scores when step_ reaches 64.
  if (hoop && !counted_ &&
      (hoop->GoesDownThrough(last_, now) ||
       (promisedStep_ && step_ >= *promisedStep_ + kPromiseGraceSteps))) {
    counted_ = true;
    hoop->_Cesta();
  }
  last_ = now;
  ++step_;
}

void Basquete_BolaControler::OnFrame() {
  // Scaled time: a paused game keeps its ball.
  const float dt = engine::Runtime::Current().time().deltaTime();
  if (dt <= 0 || object().destroying()) return;
  emJogo_ += dt;
  // Negative means the floor has not been touched; the timer stands still until OnCollisionBegin
  // sets it to 0.
  if (depoisDoChao_ >= 0) depoisDoChao_ += dt;
  if (depoisDoChao_ >= TempoDepoisDoChao) {
    engine::Runtime::Current().Destroy(object());
    return;
  }
  const engine::Rigidbody2D* body = object().GetComponent<engine::Rigidbody2D>();
  const float speed = body ? body->velocity().Length() : 0;
  // One frame at VelocidadeParada or faster restarts the count, so separate slow moments do not
  // add up. Without a body the speed is 0 and the ball counts as resting.
  parado_ = speed < VelocidadeParada ? parado_ + dt : 0;
  if (emJogo_ >= TempoMaximoEmJogo || parado_ >= TempoParado)
    engine::Runtime::Current().Destroy(object());
}

void Basquete_BolaControler::OnCollisionBegin(const engine::Collision2D& collision) {
  // Later bounces find depoisDoChao_ at 0 or more and do not restart the count.
  if (depoisDoChao_ < 0 && Chao && &collision.otherObject() == Chao.Get()) depoisDoChao_ = 0;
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
      .Field("SomQuique", &Basquete_BolaControler::SomQuique)
      .Field("Chao", &Basquete_BolaControler::Chao)
      .Field("TempoDepoisDoChao", &Basquete_BolaControler::TempoDepoisDoChao);
}

}  // namespace Storybook
