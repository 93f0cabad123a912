#include "engine/anim/register_anim_types.h"

#include "engine/anim/ease.h"
#include "engine/anim/rig.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/state_animator.h"
#include "engine/content/registry.h"

namespace engine {

void RegisterAnimTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Registry& reg = Registry::Instance();
  std::vector<std::pair<std::string, Ease>> eases;
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i)
    eases.emplace_back(NameOf(static_cast<Ease>(i)), static_cast<Ease>(i));
  reg.Enum<Ease>("Ease", std::move(eases));
  reg.Component<StateAnimator>("StateAnimator")
      .Field("states", &StateAnimator::states)
      .Field("defaultState", &StateAnimator::defaultState)
      .Field("speed", &StateAnimator::speed)
      .Field("unscaledTime", &StateAnimator::unscaledTime)
      .Operation("Play", &StateAnimator::Play);
  Rig::RegisterLoader();
  reg.Component<SkeletonAnimation>("SkeletonAnimation")
      .Field("rig", &SkeletonAnimation::rig)
      .Field("animation", &SkeletonAnimation::animation)
      .Field("loop", &SkeletonAnimation::loop)
      .Field("timeScale", &SkeletonAnimation::timeScale)
      .Field("defaultMix", &SkeletonAnimation::defaultMix)
      .Field("unscaledTime", &SkeletonAnimation::unscaledTime)
      .Field("sortingOrder", &SkeletonAnimation::sortingOrder)
      .Operation("SetAnimationName", &SkeletonAnimation::SetAnimationName);
}

}  // namespace engine
