#include "game/games/trajectory/dots_path.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace Storybook {
namespace {

// Dot i stands for the time 0.1 * i seconds after the throw.
constexpr float kSecondsPerDot = 0.1f;

}  // namespace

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
  if (!(RbHere.mass > 0)) {
    // A body without mass would fling the dots to infinity: leave them where they are.
    engine::Log::Error("_DotsPath: o corpo precisa de massa positiva", &object());
    return;
  }
  const float dt = engine::Runtime::Current().time().fixedDeltaTime();
  const int stepsPerDot = std::max(1, static_cast<int>(std::lround(kSecondsPerDot / dt)));
  const int dots = static_cast<int>(Caminho.size());
  const std::vector<engine::Vec2> flight =
      ThrowFlight(Forca, RbHere, PosInit, std::max(0, dots - 1) * stepsPerDot);
  // The count is read again at every step: a dot removed meanwhile ends the walk.
  for (std::size_t i = 0; i < Caminho.size(); ++i) {
    const engine::Vec2 P = i == 0 ? PosInit : flight[i * stepsPerDot - 1];
    if (engine::SceneObject* dot = Caminho[i].Get()) dot->transform().SetPosition({P.x, P.y, 0});
  }
}

std::vector<engine::Vec2> ThrowFlight(engine::Vec2 force, const engine::Rigidbody2D& body,
                                      engine::Vec2 start, int steps) {
  std::vector<engine::Vec2> out;
  if (!(body.mass > 0) || steps <= 0) return out;
  const float dt = engine::Runtime::Current().time().fixedDeltaTime();
  const engine::Vec2 g = engine::Physics2D::gravity() * body.gravityScale;
  // The physics' own order in a step: forces and gravity change the speed,
  // damping scales it, then the speed moves the body.
  const float damping = 1.0f / (1.0f + dt * std::max(0.0f, body.linearDrag));
  engine::Vec2 v{};
  engine::Vec2 at = start;
  out.reserve(static_cast<std::size_t>(steps));
  for (int step = 0; step < steps; ++step) {
    const engine::Vec2 push = step == 0 ? force * (1.0f / body.mass) : engine::Vec2{};
    v = (v + (g + push) * dt) * damping;
    at = at + v * dt;
    out.push_back(at);
  }
  return out;
}

void _DotsPath::Describe(engine::ComponentType<_DotsPath>& type) {
  type.Name("_DotsPath")
      .Field("Caminho", &_DotsPath::Caminho)
      .Operation("_AtivarCaminho", &_DotsPath::_AtivarCaminho);
}

}  // namespace Storybook
