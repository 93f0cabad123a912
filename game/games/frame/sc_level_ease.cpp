/*
 * Turns a panel's opening into a change of the level's lost-try record in LevelEase.
 */
#include "game/games/frame/sc_level_ease.h"

#include "engine/content/registry.h"
#include "game/games/frame/level_end.h"
#include "game/presentation/level_ease.h"
#include "game/presentation/panel_size.h"

namespace Storybook {

void Sc_LevelEase::OnStart() {
  // The listener holds a Ref instead of this, so it can tell when the component is gone.
  const engine::Ref<Sc_LevelEase> self(this);
  WhenLevelEnds(Vitoria.Get(), Derrota.Get(), [self](bool won) {
    Sc_LevelEase* me = self.Get();
    if (!me || me->counted_) return;
    // One flag serves both panels: the first to open decides, and a later one changes nothing.
    me->counted_ = true;
    if (won)
      LevelEase::Forget(me->LevelKey);
    else
      LevelEase::CountLoss(me->LevelKey);
  });
}

void Sc_LevelEase::Describe(engine::ComponentType<Sc_LevelEase>& type) {
  type.Name("Sc_LevelEase")
      .Field("LevelKey", &Sc_LevelEase::LevelKey)
      .Field("Vitoria", &Sc_LevelEase::Vitoria)
      .Field("Derrota", &Sc_LevelEase::Derrota);
}

}  // namespace Storybook
