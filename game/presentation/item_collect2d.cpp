#include "game/presentation/item_collect2d.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider2d.h"
#include "game/audio/si_audio_manger.h"

namespace Storybook {

void Item_Collect2D::OnTriggerEnter(engine::Collider2D& other) {
  if (other.object().name() != NameOfHeroToCollect) return;
  engine::Runtime& runtime = engine::Runtime::Current();
  // The sound outlives the item on an object of its own, cut after 1 s.
  engine::SceneObject& sound = runtime.CreateObject("CollectSound");
  if (SI_AudioManger::_EfeitosSonoros && CollectSound)
    SI_AudioManger::_EfeitosSonoros->PlayAndKill(CollectSound, &sound, 1);
  else
    runtime.Destroy(sound, 1);  // no sound to play: the object still goes
  runtime.Destroy(object());
}

void Item_Collect2D::Describe(engine::ComponentType<Item_Collect2D>& type) {
  type.Name("Item_Collect2D")
      .Field("NameOfHeroToCollect", &Item_Collect2D::NameOfHeroToCollect)
      .Field("CollectSound", &Item_Collect2D::CollectSound)
      .Field("DestroyMe", &Item_Collect2D::DestroyMe);
}

}  // namespace Storybook
