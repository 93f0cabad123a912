/*
 * Plays a random entry of the step list on the skeleton player found among the object and its
 * children at start.
 */
#include "game/games/dance-steps/veduvad_random_passo.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"

namespace Storybook {

void Veduvad_RandomPasso::OnStart() {
  Skeleton = object().GetComponentInChildren<engine::RigPlayer>(true);
  // Only a warning: _RandomPasso draws by the list's real size, so a dancer with two steps still
  // dances, choosing between 0 and 1.
  if (Passos.size() < 4)
    engine::Log::Warning("Dançarino com menos de quatro passos: " + std::to_string(Passos.size()),
                         &object());
}

void Veduvad_RandomPasso::_RandomPasso() {
  engine::RigPlayer* skeleton = Skeleton.Get();
  // An empty list has no valid index to draw, so the dancer keeps its current animation.
  if (!skeleton || Passos.empty()) return;
  // Drawn within the list: a shorter list must not be read past its end.
  const int r = engine::Random::Range(0, static_cast<int>(Passos.size()));
  skeleton->SetAnimationName(Passos[static_cast<size_t>(r)]);
}

void Veduvad_RandomPasso::Describe(engine::ComponentType<Veduvad_RandomPasso>& type) {
  type.Name("Veduvad_RandomPasso")
      .Field("Passos", &Veduvad_RandomPasso::Passos)
      .Operation("_RandomPasso", &Veduvad_RandomPasso::_RandomPasso);
}

}  // namespace Storybook
