#include "game/presentation/presentation_helpers.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "game/audio/si_audio_manger.h"

namespace Storybook {

engine::Component& FirstComponentOf(engine::Component& component) {
  for (const auto& c : component.object().components())
    if (!c->released()) return *c;
  return component;
}

void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip) {
  if (SI_AudioManger::_EfeitosSonoros) SI_AudioManger::_EfeitosSonoros->PlayAndKill(clip);
}

engine::Curve DefaultCurve() {
  return engine::Curve::Linear(0, 0, 1, 1);
}

}  // namespace Storybook
