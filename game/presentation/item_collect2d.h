#pragma once
// A collectable: when the object named NameOfHeroToCollect enters its
// trigger, it plays its sound on a new object (gone one second later) and
// disappears.
#include <memory>
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/physics/contact_listener.h"
#include "game/presentation/register_presentation_types.h"

namespace engine {
class AudioClip;
}

namespace Storybook {

class Item_Collect2D : public engine::Component, public engine::ContactListener2D {
 public:
  static void Describe(engine::ComponentType<Item_Collect2D>& type);

  void OnTriggerEnter(engine::Collider2D& other) override;

 private:
  std::string NameOfHeroToCollect;
  std::shared_ptr<engine::AudioClip> CollectSound;
  // Kept for content; the item is destroyed whatever its value.
  bool DestroyMe = true;
};

}  // namespace Storybook
