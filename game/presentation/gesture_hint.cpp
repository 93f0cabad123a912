/*
 * Teaches a game's gesture with a moving hand while the game's time scale is held at zero. OnStart
 * arms the hint unless the preference says it was shown; OnFrame then waits out Atraso, shows the
 * hand, moves it and feeds the pointer to GestureWatch. A recognised gesture or the time limit
 * leads to Finish, which stores the preference and lets time run again.
 */
#include "game/presentation/gesture_hint.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/input.h"
#include "game/core/game_state.h"

namespace Storybook {
namespace {

// One stroke of the hand: reach, press, move pressed, lift, rest.
constexpr float kReach = 0.35f, kPress = 0.2f, kMove = 0.6f, kLift = 0.2f, kRest = 0.35f;
// 0.35 + 0.2 + 0.6 + 0.2 + 0.35 = 1.7 seconds a stroke.
constexpr float kStroke = kReach + kPress + kMove + kLift + kRest;
// How much the hand shrinks when it presses.
constexpr float kPressedScale = 0.82f;

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

bool GestureWatch::Frame(bool down, bool held, bool up, engine::Vec2 pixels) {
  if (done_) return true;
  if (down) {
    pressed_ = true;
    from_ = pixels;
  }
  // A hold or release counts only after a press seen here, so a press begun before the hand
  // appeared is ignored.
  if (!pressed_) return false;
  const engine::Vec2 moved = pixels - from_;
  // A swipe is done while still held, without waiting for the release; exactly 50 pixels is not
  // enough.
  if (kind_ == GestureKind::Deslizar && held && std::fabs(moved.y) > kDistance) done_ = true;
  if (up) {
    pressed_ = false;
    if (kind_ == GestureKind::Puxar && moved.Length() > kDistance) done_ = true;
    // The kind is tested first, so the count grows for taps alone. With taps_ at 2, the first
    // release gives 1 and the second finishes.
    if (kind_ == GestureKind::Tocar && ++tapsDone_ >= taps_) done_ = true;
  }
  return done_;
}

std::string Sc_GestureHint::ShownKey(const std::string& game) {
  return "GestoMostrado" + game;
}

void Sc_GestureHint::OnStart() {
  if (engine::SceneObject* hand = Mao.Get()) hand->SetActive(false);
  if (Jogo.empty() || engine::Preferences::GetInt(ShownKey(Jogo), 0) != 0) return;
  watch_ = GestureWatch(Gesto, std::max(1, Toques));
  waiting_ = true;
  clock_ = 0;
  engine::Runtime::Current().time().SetTimeScale(0);
}

void Sc_GestureHint::OnFrame() {
  if (!waiting_) return;
  engine::Runtime& runtime = engine::Runtime::Current();
  // Held still behind the hand, also after a pause panel let go of the game.
  runtime.time().SetTimeScale(0);
  // Unscaled time, because the scale of zero set above would stop a scaled clock.
  clock_ += runtime.time().unscaledDeltaTime();
  if (!showing_) {
    if (clock_ < Atraso) return;
    showing_ = true;
    // Restarted so that WaitSeconds and the first stroke both count from the hand's appearance.
    clock_ = 0;
    if (engine::SceneObject* hand = Mao.Get()) hand->SetActive(true);
  }
  MoveHand(clock_);
  const bool done = watch_.Frame(engine::Input::GetPointerDown(), engine::Input::GetPointer(),
                                 engine::Input::GetPointerUp(), engine::Input::pointerPosition());
  if (done || clock_ >= WaitSeconds) Finish();
}

void Sc_GestureHint::MoveHand(float t) {
  engine::SceneObject* hand = Mao.Get();
  if (!hand || Tracos.size() < 2) return;
  const std::size_t strokes = Tracos.size() / 2;
  // With four points and t = 2.0, k is 1 and s is 0.3: the hand is still reaching for the second
  // stroke's start.
  const auto k = static_cast<std::size_t>(t / kStroke) % strokes;
  const float s = std::fmod(t, kStroke);
  const engine::Vec3 from = Tracos[2 * k], to = Tracos[2 * k + 1];
  // The end of the previous stroke; for k = 0 the index wraps to the last point, which joins the
  // cycle without a jump.
  const engine::Vec3 before = Tracos[(2 * k + Tracos.size() - 1) % Tracos.size()];
  // These defaults serve the lift, which changes just the scale, and the rest, which has no
  // branch.
  engine::Vec3 at = to;
  float scale = 1;
  if (s < kReach) {
    at = Lerp(before, from, s / kReach);
  } else if (s < kReach + kPress) {
    at = from;
    scale = 1 - (1 - kPressedScale) * (s - kReach) / kPress;
  } else if (s < kReach + kPress + kMove) {
    at = Lerp(from, to, (s - kReach - kPress) / kMove);
    scale = kPressedScale;
  } else if (s < kReach + kPress + kMove + kLift) {
    scale = kPressedScale + (1 - kPressedScale) * (s - kReach - kPress - kMove) / kLift;
  }
  hand->transform().SetPosition(at);
  hand->transform().SetLocalScale({scale, scale, 1});
}

void Sc_GestureHint::Finish() {
  waiting_ = false;
  showing_ = false;
  if (engine::SceneObject* hand = Mao.Get()) hand->SetActive(false);
  engine::Preferences::SetInt(ShownKey(Jogo), 1);
  // A pause panel open meanwhile keeps the game paused until it closes.
  const Core::_GameState* state = Core::_GameState::_.Get();
  if (!state || state->StateNow._CurrentState() != Core::GameState::Pause)
    engine::Runtime::Current().time().SetTimeScale(1);
}

void Sc_GestureHint::Describe(engine::ComponentType<Sc_GestureHint>& type) {
  type.Name("Sc_GestureHint")
      .Field("Jogo", &Sc_GestureHint::Jogo)
      .Field("Gesto", &Sc_GestureHint::Gesto)
      .Field("Toques", &Sc_GestureHint::Toques)
      .Field("Mao", &Sc_GestureHint::Mao)
      .Field("Tracos", &Sc_GestureHint::Tracos)
      .Field("Atraso", &Sc_GestureHint::Atraso)
      .Field("WaitSeconds", &Sc_GestureHint::WaitSeconds);
}

}  // namespace Storybook
