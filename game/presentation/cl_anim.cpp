/*
 * Runs a timed change of one element as a routine on a host component, and chains such changes in
 * a queue. Set stores the duration and target in the _CMD fields, Start copies them to working
 * fields and launches the curve routine, and _Finalizar puts the element exactly on its target
 * before calling OnFinish and then next. The queue hooks its own _Next into that last callback, so
 * the end of one command starts the following one. Set has to come before Do, or before the action
 * built by CMD runs.
 */
#include "game/presentation/cl_anim.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "game/core/extensions/graphic_ext.h"

namespace Storybook {

namespace {
// The short wait before the end step; it is on the animation's own clock, so
// a scaled animation paused at its last frame completes only once time runs.
constexpr double kEndWait = 0.001;
}  // namespace

CL_Anim::CL_Anim(engine::Component* mono, eAnimTipo tipoAnim) : Mono(mono), TipoAnim(tipoAnim) {}

CL_Anim::~CL_Anim() {
  // An object that outlives the runtime has no scheduler left to ask.
  if (!engine::Runtime::Exists()) return;
  engine::RoutineScheduler& routines = engine::Runtime::Current().routines();
  for (engine::RoutineHandle handle : started_) routines.Stop(handle);
}

CL_Anim* CL_Anim::Set(engine::Graphic* uIElement, float tempo, float valorDestino,
                      const engine::Curve& curva, std::function<void()> onFinish, bool unscaledTime,
                      bool resetarSeRepetir) {
  // This check must come before the new values are stored: completing the running animation calls
  // _Finalizar, which still needs the old UIElement and OnFinish.
  if (_ChecarSeExiste(resetarSeRepetir)) return nullptr;
  ValorDestino_CMD = valorDestino;
  Setar(uIElement, tempo, curva, std::move(onFinish), unscaledTime, resetarSeRepetir);
  return this;
}

CL_Anim* CL_Anim::Set(engine::Graphic* uIElement, float tempo, engine::Vec3 valorDestino,
                      const engine::Curve& curva, std::function<void()> onFinish, bool unscaledTime,
                      bool resetarSeRepetir) {
  ValorDestinoMove_CMD = valorDestino;
  Setar(uIElement, tempo, curva, std::move(onFinish), unscaledTime, resetarSeRepetir);
  return this;
}

void CL_Anim::Setar(engine::Graphic* uIElement, float tempo, const engine::Curve& curva,
                    std::function<void()> onFinish, bool unscaledTime,
                    [[maybe_unused]] bool resetarSeRepetir) {
  UIElement = uIElement;
  Tempo_CMD = tempo;
  Curva = curva;
  OnFinish = std::move(onFinish);
  UnscaledTime = unscaledTime;
}

// Returns true only when Set has to refuse. With a reset, the routine is stopped and OldFinish
// does the ending in its place, through _Finalizar.
bool CL_Anim::_ChecarSeExiste(bool ResetarSeRepetir) {
  if (!CoroutineEnroled) return false;
  if (!ResetarSeRepetir) return true;
  if (engine::Runtime::Exists()) engine::Runtime::Current().routines().Stop(*CoroutineEnroled);
  // Taken out before it runs: its own callbacks may start this object again.
  std::function<void()> finish = std::move(OldFinish);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  OldFinish = nullptr;
  if (finish) finish();
  return false;
}

CL_Anim* CL_Anim::Do() {
  Start();
  return this;
}

// Each call wraps the action already there, so calling it twice gives an action that starts the
// animation twice. The action holds this, so the object must outlive any queue that keeps it.
// Stored values are read when the action runs, not here.
CL_Anim* CL_Anim::CMD() {
  std::function<void()> before = std::move(action);
  if (before)
    action = [before, this] {
      before();
      Start();
    };
  else
    action = [this] { Start(); };
  return this;
}

void CL_Anim::Start() {
  // _MoveCurve counts Tempo down to zero, so a command repeated by a queue needs the full duration
  // restored on every start.
  Tempo = Tempo_CMD;
  ValorDestino = ValorDestino_CMD;
  ValorDestinoMove = ValorDestinoMove_CMD;

  engine::Routine routine;
  switch (TipoAnim) {
    case eAnimTipo::Fade:
    case eAnimTipo::Size: {
      // The coefficient is the change per second, which _ValueCurve multiplies by Tempo again.
      // From 0.2 to 0.8 in 2 seconds it is 0.3. With a duration of zero it is 0, the curve loop is
      // skipped, and _Finalizar alone sets the target.
      float coeficiente = Tempo > 0 ? (ValorDestino - CurrentValue()) / Tempo : 0.0f;
      routine = TipoAnim == eAnimTipo::Fade ? _FadeCurve(coeficiente) : _SizeCurve(coeficiente);
      break;
    }
    case eAnimTipo::Move: {
      engine::Vec3 at = UIElement ? UIElement->transform().position() : engine::Vec3{};
      engine::Vec3 coeficiente =
          Tempo > 0 ? (ValorDestinoMove - at) * (1.0f / Tempo) : engine::Vec3{};
      routine = _MoveCurve(coeficiente);
      break;
    }
    default:
      return;
  }

  engine::Component* host = Mono.Get();
  // Without a host neither OnFinish nor next is called, so a queue waiting on this command goes no
  // further.
  if (!host) {
    engine::Log::Warning("CL_Anim: o componente que roda a animação não existe mais");
    return;
  }
  // The first step runs inside this call; it never reaches the end step.
  engine::RoutineHandle handle = host->StartRoutine(std::move(routine), "CL_Anim");
  if (!handle.IsNull()) {
    CoroutineEnroled = handle;
    const engine::RoutineScheduler& routines = engine::Runtime::Current().routines();
    // Finished handles are dropped at each start, which keeps the list from growing while a
    // command loops.
    std::erase_if(started_, [&](engine::RoutineHandle h) { return !routines.IsRunning(h); });
    started_.push_back(handle);
  }
  OldFinish = [this] { _Finalizar(); };
}

float CL_Anim::CurrentValue() const {
  const engine::Graphic* element = UIElement.Get();
  if (!element) return 0;
  // Size reads x alone because ApplyValue writes one value to all three axes; an uneven scale
  // becomes uniform at the first step.
  return TipoAnim == eAnimTipo::Fade ? element->color().a : element->transform().localScale().x;
}

void CL_Anim::ApplyValue(float value) {
  engine::Graphic* element = UIElement.Get();
  if (!element) return;
  if (TipoAnim == eAnimTipo::Fade)
    Extensions::_Graphic::_SetColor(*element, std::nullopt, std::nullopt, std::nullopt, value);
  else
    element->transform().SetLocalScale({value, value, value});
}

engine::Routine CL_Anim::_FadeCurve(float coeficiente) {
  return _ValueCurve(coeficiente);
}

engine::Routine CL_Anim::_SizeCurve(float coeficiente) {
  return _ValueCurve(coeficiente);
}

// Fade and size differ only in the property they write.
engine::Routine CL_Anim::_ValueCurve(float coeficiente) {
  float elapsed = 0;
  const float inicio = CurrentValue();
  while (Tempo > elapsed) {
    // The curve gives the share of the total change: from 0.2 with coefficient 0.3 and Tempo 2, a
    // curve value of 0.5 yields 0.5. The time fraction stays below 1 in this loop, so the exact
    // target is left to _Finalizar.
    ApplyValue(inicio + Curva.Evaluate(elapsed / Tempo) * (coeficiente * Tempo));
    elapsed += GetTrueTime();
    co_await engine::NextFrame{};
  }
  if (UnscaledTime)
    co_await engine::WaitRealSeconds(kEndWait);
  else
    co_await engine::WaitSeconds(kEndWait);
  _Finalizar();
}

engine::Routine CL_Anim::_MoveCurve(engine::Vec3 coeficiente) {
  const float total = Tempo;
  const engine::Vec3 inicio = UIElement ? UIElement->transform().position() : engine::Vec3{};
  while (Tempo > 0) {
    // Tempo is the time left and total the full length: with 0.5 of 2 seconds left, the curve is
    // read at 0.75. The loop condition also guarantees that total is above zero.
    const float c = Curva.Evaluate((total - Tempo) / total);
    if (engine::Graphic* element = UIElement.Get())
      element->transform().SetPosition(inicio + coeficiente * (total * c));
    // Moves always count scaled time.
    Tempo -= engine::Runtime::Current().time().deltaTime();
    co_await engine::NextFrame{};
  }
  co_await engine::WaitSeconds(kEndWait);
  _Finalizar();
}

void CL_Anim::_Finalizar() {
  // The mark is cleared before the callbacks, so a Set made from one of them finds the animation
  // finished and is not refused.
  CoroutineEnroled.reset();
  if (engine::Graphic* element = UIElement.Get()) {
    switch (TipoAnim) {
      case eAnimTipo::Fade:
        Extensions::_Graphic::_SetColor(*element, std::nullopt, std::nullopt, std::nullopt,
                                        ValorDestino);
        break;
      case eAnimTipo::Size:
        element->transform().SetLocalScale({ValorDestino, ValorDestino, ValorDestino});
        break;
      case eAnimTipo::Move:
        element->transform().SetPosition(ValorDestinoMove);
        break;
    }
  }
  // Copies: a callback may store new ones on this object.
  if (std::function<void()> finish = OnFinish) finish();
  // This runs after OnFinish so that a position changed by that callback is in place before the
  // queue starts the next command.
  if (std::function<void()> then = next) then();
}

float CL_Anim::GetTrueTime() const {
  const engine::TimeState& time = engine::Runtime::Current().time();
  return UnscaledTime ? time.unscaledDeltaTime() : time.deltaTime();
}

CL_CMDQueue* CL_CMDQueue::_Add(CL_AnimCMD& QueueCMD) {
  // Action returns a copy, so a later CMD or SetAction on the command does not alter what is
  // queued here. The callback below holds this queue, which must therefore still exist whenever
  // the command ends.
  CommandQueue.push_back(QueueCMD.Action());
  QueueCMD.SetNext([this] { _Next(); });
  return this;
}

void CL_CMDQueue::_Start(bool loop) {
  Loop = loop;
  _Next();
}

void CL_CMDQueue::_StopLoop() {
  Loop = false;
}

void CL_CMDQueue::_Next() {
  if (CommandQueue.empty()) return;
  std::function<void()> acao = std::move(CommandQueue.front());
  // The entry leaves the queue before it runs, so the action never finds itself at the front.
  CommandQueue.erase(CommandQueue.begin());
  if (acao) acao();
  // Loop is read after the action, so a _StopLoop made during it keeps the command from coming
  // back. With A and B queued and looping, running A leaves B, A.
  if (Loop) CommandQueue.push_back(std::move(acao));
}

}  // namespace Storybook
