/*
 * Turns a press, drag and release into a thrown ball. OnFrame reads the pointer and drives Phase:
 * MouseDown fixes the press point, MouseDrag computes Forca and the dotted path, and MouseUp fixes
 * the release point and starts a delayed routine. AplicarForca then copies the ball and throws it
 * along the line between those points with strength Forca. When that copy is gone, OnFrame returns
 * to Phase 0 and, with no tries left, also ends the level.
 */
#include "game/games/basketball/basquete_shot_ball.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/rig_animation_state.h"
#include "engine/anim/rig_player.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/text_graphic.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input.h"
#include "game/core/extensions/go_ext.h"
#include "game/core/extensions/vector2_ext.h"
#include "game/games/basketball/basquete_bola_controler.h"
#include "game/games/basketball/basqueteqz_main_canvas.h"
#include "game/games/frame/level_end.h"
#include "game/games/trajectory/dots_path.h"
#include "game/presentation/camera_follow_smooth.h"
#include "game/presentation/panel_size.h"

namespace Storybook {
namespace {

// The force of a drag longer than three world units.
constexpr float kMaxForce = 1070;
constexpr float kThrowTorque = 20;
constexpr float kThrowDelay = 0.5f;
constexpr float kDegToRad = 0.017453292f;

std::string Format(const char* pattern, double value) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

}  // namespace

// The drag vector runs from the pointer back to the press point, so pulling left aims right. With
// base (20, 20) and multiplier 350, a vector of (1.5, 0) gives power 0.5, force (545, 20) and
// strength 50; (6, 0) is longer than three units, so power is 1 and the force (2120, 20) is
// shortened to length 1070.
BasqueteAim BasqueteAimFor(engine::Vec2 initial, engine::Vec2 pointer, engine::Vec2 ForcaBase,
                           float ForcaMultiply) {
  BasqueteAim aim;
  const engine::Vec2 D = initial - pointer;
  float p = D.Length() / 3.0f;
  engine::Vec2 F = ForcaBase + D * ForcaMultiply;
  if (p > 1) {
    p = 1;
    const float length = F.Length();
    // ForcaBase can cancel the drag's part, and a length near 0 would blow up the division.
    F = length > 0.00001f ? F * (kMaxForce / length) : engine::Vec2{};
  }
  aim.power = p;
  aim.force = F;
  // Halves round away from zero, as the labels' number formats do.
  const double strength = std::round(std::clamp(p * 100.0, 0.0, 99.0));
  aim.strengthText = Format("%02.0f", strength);
  const float angle = Extensions::_Vector2::_RealAngle({}, pointer, initial);
  // Two integer digits and one decimal, the sign in front of the digits.
  const std::string digits = Format("%04.1f", std::round(std::fabs(angle) * 10.0) / 10.0);
  // A tiny negative angle such as -0.04 rounds to 00.0 and shows no minus, while -7.26 becomes
  // -07.3.
  aim.angleText = (angle < 0 && digits != "00.0" ? "-" : "") + digits + "°";
  return aim;
}

// The distance between the points has no effect here; MouseDrag has already turned it into the
// strength.
engine::Vec2 BasqueteThrowForce(engine::Vec2 initial, engine::Vec2 release, float strength) {
  const float theta = Extensions::_Vector2::_RealAngle({}, release, initial) * kDegToRad;
  return {strength * std::cos(theta), strength * std::sin(theta)};
}

void Basquete_ShotBall::OnStart() {
  // AnimState must be taken before SetAnimation, or the first animation would be recorded but not
  // played.
  if (engine::RigPlayer* player = SkeletonAnim.Get()) AnimState = &player->state();
  MainCamera = engine::Camera::main();
  SetAnimation(Anim_IdleComBola);
}

// A ball marked for destruction already counts as gone, so the next try need not wait for its
// removal.
bool Basquete_ShotBall::NoBall() const {
  const engine::SceneObject* ball = BallInScene.Get();
  return !ball || ball->destroying();
}

engine::Vec2 Basquete_ShotBall::PointerWorld() const {
  const engine::Vec2 screen = engine::Input::pointerPosition();
  const engine::Camera* camera = MainCamera.Get();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

void Basquete_ShotBall::OnFrame() {
  const bool noBall = NoBall();
  ShowBallComing(engine::Input::GetPointer() && !pressOnInterface_ && Phase >= 2);
  BasqueteQZ_MainCanvas* canvas = BasqueteQZ_MainCanvas::_.Get();
  // Checked before the block below resets Phase, so one lost ball raises the loss on a single
  // frame.
  if (canvas && canvas->_Tentativas <= 0 && noBall && Phase == 3) EndLevel(Pn_YouLose.Get());
  if (noBall && Phase == 3) {
    SetAnimation(Anim_IdleComBola);
    if (_CameraFollowSmooth* follower = CameraFollowScript.Get()) follower->_Target = &object();
    Phase = 0;
  }
  if (engine::Input::GetPointerDown() && Phase == 0) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    pressOnInterface_ = IgnorarToqueNaInterface && events && events->pointerOverInterface();
  }
  // A press that began on the interface is swallowed up to and including its release frame, so
  // MouseUp cannot throw from it.
  if (pressOnInterface_) {
    if (!engine::Input::GetPointer()) pressOnInterface_ = false;
    return;
  }
  // Holding is enough: a pointer kept down while the last ball disappears starts aiming in that
  // frame. MouseDown sets Phase 1, so the first drag step follows at once.
  if (engine::Input::GetPointer() && noBall) {
    if (Phase == 0) MouseDown();
    if (Phase == 1) MouseDrag();
  }
  if (engine::Input::GetPointerUp() && noBall && Phase <= 1) MouseUp();
}

void Basquete_ShotBall::MouseDown() {
  Phase = 1;
  if (_DotsPath* dots = DotsPath.Get()) dots->_AtivarCaminho(true);
  InitialPoint = PointerWorld();
  if (engine::Canvas* overlay = MyCanvas.Get()) overlay->object().SetActive(true);
}

void Basquete_ShotBall::MouseDrag() {
  const engine::Canvas* overlay = MyCanvas.Get();
  // With the overlay off or missing nothing is computed, and a throw uses the Forca left from
  // before.
  if (!overlay || !overlay->isActiveAndEnabled() || !NoBall() || Phase != 1) return;
  const engine::Vec2 pointer = PointerWorld();
  const BasqueteAim aim = BasqueteAimFor(InitialPoint, pointer, ForcaBase, ForcaMultiply);
  ForcaVetor = aim.force;
  if (engine::Image* bar = MyFilledPowerImg.Get()) bar->SetFillAmount(aim.power);
  if (engine::TextGraphic* label = TP_STRShot.Get()) label->SetText(aim.strengthText);
  if (engine::TextGraphic* label = TP_AngleShot.Get()) label->SetText(aim.angleText);
  Forca = ForcaVetor.Length();
  _DotsPath* dots = DotsPath.Get();
  engine::SceneObject* ball = Go_Ball.Get();
  engine::SceneObject* spawn = PosNasceBola.Get();
  if (!dots || !ball || !spawn) return;
  // No copy exists while aiming, so the path is computed with the body of Go_Ball, starting at the
  // spawn point.
  if (const engine::Rigidbody2D* body = Extensions::_GO::GetC<engine::Rigidbody2D>(*ball)) {
    const engine::Vec3 at = spawn->transform().position();
    // The throw's own force: its strength includes ForcaBase, its direction does not.
    dots->_CalculoCaminho(BasqueteThrowForce(InitialPoint, pointer, Forca), *body, {at.x, at.y});
  }
}

// Phase 2 blocks a second throw during the delay. The try is spent now, not when the ball lands,
// so the count can reach 0 while the last ball may still score; OnFrame waits for Phase 3 and no
// ball before it ends the level.
void Basquete_ShotBall::MouseUp() {
  Phase = 2;
  if (_DotsPath* dots = DotsPath.Get()) dots->_AtivarCaminho(false);
  if (engine::Canvas* overlay = MyCanvas.Get()) overlay->object().SetActive(false);
  SetAnimation(Anim_IdleLancaBola);
  MouseFixedPosition = engine::Input::pointerPosition();
  // Taken now: a camera that moves during the throw must not turn it.
  releasePoint_ = PointerWorld();
  StartRoutine(AplicarForcaDepois(kThrowDelay), "AplicarForca");
  if (!OnShot.empty()) OnShot.Invoke();
  if (BasqueteQZ_MainCanvas* canvas = BasqueteQZ_MainCanvas::_.Get()) {
    canvas->_Tentativas -= 1;
    canvas->AtualizarTexto();
  }
}

engine::Routine Basquete_ShotBall::AplicarForcaDepois(float seconds) {
  co_await engine::WaitSeconds(seconds);
  AplicarForca();
}

void Basquete_ShotBall::AplicarForca() {
  engine::SceneObject* original = Go_Ball.Get();
  engine::SceneObject* spawn = PosNasceBola.Get();
  if (!original || !spawn) return;
  engine::SceneObject* ball = engine::Instantiate(*original, spawn->transform().position(), 0);
  if (!ball) return;
  // Set before Phase becomes 3, because OnFrame reads Phase 3 without a ball as a finished try.
  BallInScene = ball;
  if (_CameraFollowSmooth* follower = CameraFollowScript.Get()) follower->_Target = ball;
  if (engine::Rigidbody2D* body = Extensions::_GO::GetC<engine::Rigidbody2D>(*ball)) {
    const engine::Vec2 force = BasqueteThrowForce(InitialPoint, releasePoint_, Forca);
    body->AddForce(force, engine::ForceMode2D::Force);
    body->AddTorque(kThrowTorque, engine::ForceMode2D::Force);
    // Gets the same force as the body, before the copy's first physics step, so its step count and
    // the promise start together.
    if (Basquete_BolaControler* flight = ball->GetComponent<Basquete_BolaControler>())
      flight->PromiseBasket(force, *body);
  }
  SetAnimation(Anim_IdleSemBola);
  Phase = 3;
}

void Basquete_ShotBall::ShowBallComing(bool pressWaiting) {
  engine::SceneObject* sign = SinalBolaVindo.Get();
  if (!sign) return;
  if (sign->activeSelf() != pressWaiting) sign->SetActive(pressWaiting);
  if (!pressWaiting) {
    signTime_ = 0;
    return;
  }
  // Real time: the sign pulses even while the throw waits behind a pause.
  signTime_ += engine::Runtime::Current().time().unscaledDeltaTime();
  // Swings between 0.82 and 1.18, one pulse in about 0.9 seconds.
  const float s = 1.0f + 0.18f * std::sin(signTime_ * 7.0f);
  sign->transform().SetLocalScale({s, s, 1});
}

// An empty name leaves the running animation alone. The name is stored even without a player, so
// currentAnimation tells what was asked for, not what is playing.
void Basquete_ShotBall::SetAnimation(const std::string& name) {
  if (name.empty()) return;
  currentAnimation_ = name;
  // The state belongs to the player: only used while the player lives.
  if (AnimState && SkeletonAnim) AnimState->SetAnimation(0, name, true);
}

// Phase, BallInScene and MainCamera are left out, as they are set while the scene runs.
void Basquete_ShotBall::Describe(engine::ComponentType<Basquete_ShotBall>& type) {
  type.Name("Basquete_ShotBall")
      .Field("MyCanvas", &Basquete_ShotBall::MyCanvas)
      .Field("Pn_YouLose", &Basquete_ShotBall::Pn_YouLose)
      .Field("MyFilledPowerImg", &Basquete_ShotBall::MyFilledPowerImg)
      .Field("OnShot", &Basquete_ShotBall::OnShot)
      .Field("Go_Ball", &Basquete_ShotBall::Go_Ball)
      .Field("PosNasceBola", &Basquete_ShotBall::PosNasceBola)
      .Field("DotsPath", &Basquete_ShotBall::DotsPath)
      .Field("TP_AngleShot", &Basquete_ShotBall::TP_AngleShot)
      .Field("TP_STRShot", &Basquete_ShotBall::TP_STRShot)
      .Field("CameraFollowScript", &Basquete_ShotBall::CameraFollowScript)
      .Field("ForcaBase", &Basquete_ShotBall::ForcaBase)
      .Field("ForcaMultiply", &Basquete_ShotBall::ForcaMultiply)
      .Field("Forca", &Basquete_ShotBall::Forca)
      .Field("Anim_IdleComBola", &Basquete_ShotBall::Anim_IdleComBola)
      .Field("Anim_IdleLancaBola", &Basquete_ShotBall::Anim_IdleLancaBola)
      .Field("Anim_IdleSemBola", &Basquete_ShotBall::Anim_IdleSemBola)
      .Field("SkeletonAnim", &Basquete_ShotBall::SkeletonAnim)
      .Field("IgnorarToqueNaInterface", &Basquete_ShotBall::IgnorarToqueNaInterface)
      .Field("SinalBolaVindo", &Basquete_ShotBall::SinalBolaVindo);
}

}  // namespace Storybook
