/*
 * Fills the content registry, taking the Ease names from NameOf so that they agree with
 * EaseFromName.
 */
#include "engine/anim/register_anim_types.h"

#include "engine/anim/ease.h"
#include "engine/anim/rig.h"
#include "engine/anim/rig_player.h"
#include "engine/anim/state_animator.h"
#include "engine/content/registry.h"

namespace engine {

void RegisterAnimTypes() {
  Registry& reg = Registry::Instance();
  std::vector<std::pair<std::string, Ease>> eases;
  // InOutBounce must stay the last enumerator, or this loop misses those after it.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i)
    eases.emplace_back(NameOf(static_cast<Ease>(i)), static_cast<Ease>(i));
  reg.Enum<Ease>("Ease", std::move(eases));
  Rig::RegisterLoader();
  reg.Add<StateAnimator, RigPlayer>();
}

}  // namespace engine
