#pragma once
// Animation of one interface element's opacity, uniform scale or world
// position along a designer-made curve, run as a routine on a host component,
// and a queue that chains such animations (optionally for ever).
//
//   fade.Set(background, 0.5f, 0.78f, curve, onDone, true)->Do();
//
// A resetting Set on a running fade or scale first completes it (the element
// jumps to that animation's target and its callbacks run), so panels and
// fades can be restarted freely.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/content/curve.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/graphic.h"

namespace Storybook {

enum class eAnimTipo : int32_t { Fade = 0, Size = 1, Move = 2 };

// A command that can sit in a CL_CMDQueue: Action performs it, and the command
// calls Next when it has finished.
class CL_AnimCMD {
 public:
  virtual ~CL_AnimCMD() = default;
  [[nodiscard]] virtual std::function<void()> Action() const = 0;
  virtual void SetAction(std::function<void()> value) = 0;
  [[nodiscard]] virtual std::function<void()> Next() const = 0;
  virtual void SetNext(std::function<void()> value) = 0;
};

class CL_Anim : public CL_AnimCMD {
 public:
  // The kind is fixed for the object's whole life; routines run on mono.
  CL_Anim(engine::Component* mono, eAnimTipo tipoAnim);
  // Stops the routines still running for this object (they point back at it).
  ~CL_Anim() override;
  CL_Anim(const CL_Anim&) = delete;
  CL_Anim& operator=(const CL_Anim&) = delete;

  // Fade and Size: stores the values for the next start. While an animation
  // of this object runs, resetarSeRepetir false refuses (returns nullptr and
  // stores nothing); true completes the running one first.
  CL_Anim* Set(engine::Graphic* uIElement, float tempo, float valorDestino,
               const engine::Curve& curva, std::function<void()> onFinish = {},
               bool unscaledTime = false, bool resetarSeRepetir = true);
  // Move: stores a world position target. Never refuses and never touches a
  // running animation (resetarSeRepetir has no effect).
  CL_Anim* Set(engine::Graphic* uIElement, float tempo, engine::Vec3 valorDestino,
               const engine::Curve& curva, std::function<void()> onFinish = {},
               bool unscaledTime = false, bool resetarSeRepetir = true);
  // Starts the animation with the stored values.
  CL_Anim* Do();
  // Adds one more start to Action, making the object a queue command.
  CL_Anim* CMD();

  [[nodiscard]] std::function<void()> Action() const override { return action; }
  void SetAction(std::function<void()> value) override { action = std::move(value); }
  [[nodiscard]] std::function<void()> Next() const override { return next; }
  void SetNext(std::function<void()> value) override { next = std::move(value); }

  [[nodiscard]] eAnimTipo tipoAnim() const { return TipoAnim; }
  // The running mark is set (an animation started and has not reached its end
  // step; it stays set when the host died under it).
  [[nodiscard]] bool running() const { return CoroutineEnroled.has_value(); }

 private:
  void Setar(engine::Graphic* uIElement, float tempo, const engine::Curve& curva,
             std::function<void()> onFinish, bool unscaledTime, bool resetarSeRepetir);
  bool _ChecarSeExiste(bool ResetarSeRepetir);
  void Start();
  engine::Routine _FadeCurve(float coeficiente);
  engine::Routine _SizeCurve(float coeficiente);
  engine::Routine _ValueCurve(float coeficiente);
  engine::Routine _MoveCurve(engine::Vec3 coeficiente);
  void _Finalizar();
  [[nodiscard]] float GetTrueTime() const;
  [[nodiscard]] float CurrentValue() const;
  void ApplyValue(float value);

  std::function<void()> action;
  std::function<void()> next;
  std::optional<engine::RoutineHandle> CoroutineEnroled;
  std::function<void()> OldFinish;
  engine::Ref<engine::Component> Mono;
  engine::Ref<engine::Graphic> UIElement;
  float Tempo_CMD = 0;
  float Tempo = 0;
  float ValorDestino_CMD = 0;
  float ValorDestino = 0;
  engine::Vec3 ValorDestinoMove_CMD;
  engine::Vec3 ValorDestinoMove;
  engine::Curve Curva;
  std::function<void()> OnFinish;
  bool UnscaledTime = false;
  eAnimTipo TipoAnim;
  // Every routine started and possibly still running, so the destructor can
  // stop them all (a second Do while running starts a second one).
  std::vector<engine::RoutineHandle> started_;
};

// Chains command actions: each command's end calls the next; with looping on,
// the commands cycle until _StopLoop.
class CL_CMDQueue {
 public:
  CL_CMDQueue() = default;
  CL_CMDQueue(const CL_CMDQueue&) = delete;
  CL_CMDQueue& operator=(const CL_CMDQueue&) = delete;

  // Pending actions, the first to run at the front.
  std::vector<std::function<void()>> CommandQueue;

  // Appends the command's current Action (CMD must have been called) and
  // points its Next at this queue, replacing any earlier Next.
  CL_CMDQueue* _Add(CL_AnimCMD& QueueCMD);
  // Runs the front command.
  void _Start(bool loop = false);
  // The queue then runs out after the remaining commands.
  void _StopLoop();
  [[nodiscard]] bool looping() const { return Loop; }

 private:
  // Nothing to do on an empty queue (a non-looping queue reaches it when its
  // last command ends).
  void _Next();

  bool Loop = false;
};

}  // namespace Storybook
