/*
 * Drops step items down four lanes. A call draws a lane, waits, copies that lane's template and
 * moves the copy down until its completion destroys it. Nothing here repeats the call after the
 * one at start, so a steady rain needs _CreateRandomObjet to be called again for each further
 * item.
 */
#include "game/games/dance-steps/veduvad_random_button_falls.h"

#include "engine/anim/tweens.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "game/core/func.h"

namespace Storybook {

void Veduvad_RandomButtonFalls::OnStart() {
  _CreateRandomObjet();
}

void Veduvad_RandomButtonFalls::_CreateRandomObjet() {
  switch (engine::Random::Range(0, 4)) {
    case 0:
      WaitToMove(PontoA);
      break;
    case 1:
      WaitToMove(PontoB);
      break;
    case 2:
      WaitToMove(PontoC);
      break;
    default:
      WaitToMove(PontoD);
      break;
  }
}

void Veduvad_RandomButtonFalls::WaitToMove(const Lane& lane) {
  // The lane's list is copied into the delayed call, but its objects are looked up only when the
  // wait ends, where the checks in InstanceRandomOBj catch any that are gone.
  _Func::_WaitNDo(this, 1, [this, lane] { InstanceRandomOBj(lane); });
}

void Veduvad_RandomButtonFalls::InstanceRandomOBj(const Lane& lane) {
  engine::SceneObject* item = lane.size() > 0 ? lane[0].Get() : nullptr;
  engine::SceneObject* parent = lane.size() > 1 ? lane[1].Get() : nullptr;
  engine::SceneObject* bottom = lane.size() > 2 ? lane[2].Get() : nullptr;
  if (!item || !parent || !bottom) {
    engine::Log::Warning("Pista de passos incompleta: precisa de molde, pai e ponto de baixo",
                         &object());
    return;
  }
  engine::SceneObject* copy = engine::Instantiate(*item, parent);
  if (!copy) return;
  // The copy starts from the template's local position, now under the lane's parent.
  copy->transform().SetLocalPosition(item->transform().localPosition());
  engine::Ref<engine::SceneObject> fallen(copy);
  const float x = bottom->transform().position().x;
  // Only x comes from the bottom object; the end height is kFallToY. The duration is read here, so
  // a changed TempoDeQueda affects later items and not those already falling.
  engine::Tweens::Move(*copy, {x, kFallToY, 0}, TempoDeQueda)
      .SetEase(engine::Ease::Linear)
      .OnComplete([fallen] {
        // Runs at the bottom, or earlier when the press judge completes the fall; the reference
        // guards against a copy that is already gone.
        if (engine::SceneObject* done = fallen.Get()) engine::Runtime::Current().Destroy(*done);
      });
}

void Veduvad_RandomButtonFalls::Describe(engine::ComponentType<Veduvad_RandomButtonFalls>& type) {
  type.Name("Veduvad_RandomButtonFalls")
      .Field("PontoA", &Veduvad_RandomButtonFalls::PontoA)
      .Field("PontoB", &Veduvad_RandomButtonFalls::PontoB)
      .Field("PontoC", &Veduvad_RandomButtonFalls::PontoC)
      .Field("PontoD", &Veduvad_RandomButtonFalls::PontoD)
      .Operation("_CreateRandomObjet", &Veduvad_RandomButtonFalls::_CreateRandomObjet);
}

}  // namespace Storybook
