/*
 * Blinks a sprite by exchanging its material: a blink puts mPisca on the renderer and schedules
 * mNormal to come back after TempoNoPisca. OnStart finds the renderer, blinks at once and then
 * starts the routine that repeats the blink. The renderer is held as a Ref and asked for again at
 * both uses, so a blink without a renderer does nothing.
 */
#include "game/presentation/fx_pisca_material.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/extensions/go_ext.h"
#include "game/core/func.h"

namespace Storybook {

void FX_PiscaMaterial::OnStart() {
  MaterialHe = Extensions::_GO::GetM<engine::SpriteRenderer>(object());
  PiscaMaterial();
  // With the default times the period is 2 + 0.5 = 2.5 s: blinks begin at 0, 2.5 and 5 s, and the
  // normal look holds from 0.5 to 2.5 s.
  const float periodo = TempoForaPisca + TempoNoPisca;
  if (periodo <= 0) {
    // No beat to keep: the picture blinks once.
    engine::Log::Warning("FX_PiscaMaterial: o período do pisca precisa ser maior que 0", this);
    return;
  }
  StartRoutine(Repetir(periodo), "PiscaMaterial");
}

engine::Routine FX_PiscaMaterial::Repetir(float Periodo) {
  // Counted from the start, so the beat does not drift by a frame a cycle.
  const engine::TimeState& time = engine::Runtime::Current().time();
  double proximo = time.time() + Periodo;
  while (true) {
    // Waits for what is left until the planned time. If the blink due at 2.5 s runs at 2.51 s, the
    // next wait is 2.49 s.
    co_await engine::WaitSeconds(proximo - time.time());
    PiscaMaterial();
    proximo += Periodo;
  }
}

void FX_PiscaMaterial::PiscaMaterial() {
  engine::SpriteRenderer* drawer = MaterialHe.Get();
  if (!drawer) return;
  drawer->SetMaterial(mPisca);
  engine::Ref<engine::SpriteRenderer> target = drawer;
  std::shared_ptr<engine::Material> normal = mNormal;
  // The callback carries its own copies of the renderer reference and the normal material, so it
  // reads no field of this component when it fires.
  _Func::_WaitNDo(*this, TempoNoPisca, [target, normal] {
    if (engine::SpriteRenderer* d = target.Get()) d->SetMaterial(normal);
  });
}

void FX_PiscaMaterial::Describe(engine::ComponentType<FX_PiscaMaterial>& type) {
  type.Name("FX_PiscaMaterial")
      .Field("mNormal", &FX_PiscaMaterial::mNormal)
      .Field("mPisca", &FX_PiscaMaterial::mPisca)
      .Field("TempoForaPisca", &FX_PiscaMaterial::TempoForaPisca)
      .Field("TempoNoPisca", &FX_PiscaMaterial::TempoNoPisca);
}

}  // namespace Storybook
