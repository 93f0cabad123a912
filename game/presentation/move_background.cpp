/*
 * Starts two kinds of endless tween: a tour of four points for the component's own object, and a
 * vertical move for a tutorial hand. Both OnStart methods check their references first and, after
 * a warning, leave the object still when something is missing. The tour is kept in MySequence so
 * that OnDestroyed can end it.
 */
#include "game/presentation/move_background.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace Storybook {

void _MoveBackground::OnStart() {
  if (TargetsPoints.size() < 4) {
    engine::Log::Warning("_MoveBackground: são necessários quatro pontos", this);
    return;
  }
  // The whole list is checked, so a missing fifth point also stops the tour, although only the
  // first four are used.
  for (const auto& point : TargetsPoints)
    if (!point) {
      engine::Log::Warning("_MoveBackground: um dos pontos não existe", this);
      return;
    }
  // Positions are read once, while the sequence is built; moving a point later does not change the
  // path.
  auto at = [this](int i) {
    return TargetsPoints[static_cast<std::size_t>(i)]->transform().position();
  };
  MySequence = engine::Tweens::Sequence();
  MySequence.Append(engine::Tweens::Move(object(), at(1), 3))
      .Append(engine::Tweens::Move(object(), at(2), 6))
      .Append(engine::Tweens::Move(object(), at(3), 3))
      .Append(engine::Tweens::Move(object(), at(0), 6))
      .SetLoops(-1);
}

void _MoveBackground::OnDestroyed() {
  // The sequence has no end of its own, so it is ended together with the component.
  MySequence.Kill(false);
}

void DoMoveTutorial::OnStart() {
  engine::SceneObject* hand = Hand.Get();
  if (!hand) {
    engine::Log::Warning("DoMoveTutorial: Hand não foi definido", this);
    return;
  }
  engine::Tweens::MoveY(*hand, TargetY, 0.75f).SetLoops(-1);
}

void _MoveBackground::Describe(engine::ComponentType<_MoveBackground>& type) {
  type.Name("_MoveBackground").Field("TargetsPoints", &_MoveBackground::TargetsPoints);
}

void DoMoveTutorial::Describe(engine::ComponentType<DoMoveTutorial>& type) {
  type.Name("DoMoveTutorial")
      .Field("Hand", &DoMoveTutorial::Hand)
      .Field("TargetY", &DoMoveTutorial::TargetY);
}

}  // namespace Storybook
