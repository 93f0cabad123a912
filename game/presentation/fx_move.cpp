/*
 * Builds two move animations and a queue in OnStart, then uses them for a single trip or a
 * repeating cycle. MoveOneShot chains the way back through the first animation's finish callback,
 * while MoveLoop hands its commands to the queue, which runs them in turn. Before OnStart has run,
 * _StartMove only logs a warning.
 */
#include "game/presentation/fx_move.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/image.h"
#include "game/core/extensions/go_ext.h"

namespace Storybook {

void FX_Move::OnStart() {
  // Captured once, this is both the point to return to and the fallback target in Destino.
  InitPos = transform().position();
  engine::Component& host = FirstComponentOf(*this);
  Anim_Move = std::make_unique<CL_Anim>(&host, eAnimTipo::Move);
  Anim_MoveBack = std::make_unique<CL_Anim>(&host, eAnimTipo::Move);
  Anim_MoveLoop = std::make_unique<CL_CMDQueue>();
  if (ExecuteOnStart) _StartMove();
}

void FX_Move::_StartMove() {
  if (!Anim_Move) {
    engine::Log::Warning("FX_Move: _StartMove antes do início do componente", this);
    return;
  }
  if (Loop)
    MoveLoop();
  else
    MoveOneShot();
}

engine::Graphic* FX_Move::Element() const {
  return Extensions::_GO::GetM<engine::Image>(object());
}

engine::Vec3 FX_Move::Destino() const {
  if (const engine::SceneObject* target = MoveTo.Get()) return target->transform().position();
  engine::Log::Warning("FX_Move: MoveTo não foi definido", this);
  return InitPos;
}

void FX_Move::BackToInitPos() {
  transform().SetPosition(InitPos);
}

void FX_Move::MoveOneShot() {
  std::function<void()> fim;
  if (VaiEVolta)
    fim = [this] { Voltar(); };
  else
    fim = [this] { BackToInitPos(); };
  // The overload of Set that takes a position returns this in every case, so Do can be chained
  // without a null test.
  Anim_Move->Set(Element(), Tempo, Destino(), Curva, std::move(fim), false, true)->Do();
}

void FX_Move::Voltar() {
  Anim_MoveBack->Set(Element(), Tempo, InitPos, Curva, nullptr, false, true)->Do();
}

void FX_Move::MoveLoop() {
  // JaStartou is not cleared again, so a repeated call cannot add the same commands to the queue
  // twice.
  if (JaStartou) return;
  JaStartou = true;
  if (VaiEVolta) {
    // Destino is read once here, so a MoveTo object that moves later does not shift the loop's
    // target.
    Anim_MoveLoop->_Add(
        *Anim_Move->Set(Element(), Tempo, Destino(), Curva, nullptr, false, true)->CMD());
    Anim_MoveLoop->_Add(
        *Anim_MoveBack->Set(Element(), Tempo, InitPos, Curva, nullptr, false, true)->CMD());
  } else {
    // The finish callback runs before the queue's own, so the jump back comes before the next
    // cycle reads its starting position.
    Anim_MoveLoop->_Add(
        *Anim_Move
             ->Set(
                 Element(), Tempo, Destino(), Curva, [this] { BackToInitPos(); }, false, true)
             ->CMD());
  }
  Anim_MoveLoop->_Start(true);
}

void FX_Move::Describe(engine::ComponentType<FX_Move>& type) {
  type.Name("FX_Move")
      .Field("Tempo", &FX_Move::Tempo)
      .Field("MoveTo", &FX_Move::MoveTo)
      .Field("Curva", &FX_Move::Curva)
      .Field("VaiEVolta", &FX_Move::VaiEVolta)
      .Field("Loop", &FX_Move::Loop)
      .Field("ExecuteOnStart", &FX_Move::ExecuteOnStart)
      .Operation("_StartMove", &FX_Move::_StartMove);
}

}  // namespace Storybook
