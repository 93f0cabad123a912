/*
 * Previews a throw by moving the child objects along a ballistic curve. OnStart collects the dots,
 * _CalculoCaminho turns a force into a launch velocity and places each dot, and _AtivarCaminho
 * shows or hides them; both work on nothing until OnStart has run or content has filled Caminho.
 */
#include "game/games/trajectory/dots_path.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace Storybook {

void _DotsPath::OnStart() {
  // Dots already listed are dropped, so the list holds just the current children.
  Caminho.clear();
  for (int i = 0; i < object().childCount(); ++i) Caminho.emplace_back(object().child(i));
}

void _DotsPath::_AtivarCaminho(bool Ativar) {
  for (const engine::Ref<engine::SceneObject>& dot : Caminho)
    if (engine::SceneObject* o = dot.Get()) o->SetActive(Ativar);
}

void _DotsPath::_CalculoCaminho(engine::Vec2 Forca, const engine::Rigidbody2D& RbHere,
                                engine::Vec2 PosInit) {
  const float dt = engine::Runtime::Current().time().fixedDeltaTime();
  const float m = RbHere.mass;
  // Written as a negated comparison so that a NaN mass is refused along with zero and negative
  // ones.
  if (!(m > 0)) {
    // A body without mass would fling the dots to infinity: leave them where they are.
    engine::Log::Error("_DotsPath: o corpo precisa de massa positiva", &object());
    return;
  }
  // One physics step of force gives F * dt / m: force 500 for 0.02 s on mass 2 is 5 units a
  // second.
  const engine::Vec2 VelInit{Forca.x * dt / m, Forca.y * dt / m};
  // The count is read again at every step: a dot removed meanwhile ends the walk.
  for (std::size_t i = 0; i < Caminho.size(); ++i) {
    const engine::Vec2 P = CalcularCaminhoPonto(PosInit, VelInit, static_cast<float>(i) / 10.0f);
    if (engine::SceneObject* dot = Caminho[i].Get()) dot->transform().SetPosition({P.x, P.y, 0});
  }
}

engine::Vec2 _DotsPath::CalcularCaminhoPonto(engine::Vec2 PosInit, engine::Vec2 VelInit,
                                             float Tempo) {
  const engine::Vec2 g = engine::Physics2D::gravity();
  return {PosInit.x + VelInit.x * Tempo + (g.x * 0.5f) * Tempo * Tempo,
          PosInit.y + VelInit.y * Tempo + (g.y * 0.5f) * Tempo * Tempo};
}

void _DotsPath::Describe(engine::ComponentType<_DotsPath>& type) {
  type.Name("_DotsPath")
      .Field("Caminho", &_DotsPath::Caminho)
      .Operation("_AtivarCaminho", &_DotsPath::_AtivarCaminho);
}

}  // namespace Storybook
