#pragma once
// A deadly area (a gap's bottom, the water): the jaguar landing in it, known
// by its name "Player", opens the lose panel and stops the game's time.
#include <memory>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/contact_listener.h"

namespace engine {
class AudioClip;
}

namespace Storybook {

class _PanelSize;

class _DeathZones : public engine::Component, public engine::ContactListener2D {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<_DeathZones>& type);

  engine::Ref<_PanelSize> PanelLose;
  // Played as the jaguar falls in.
  std::shared_ptr<engine::AudioClip> SomQueda;

  void OnCollisionBegin(const engine::Collision2D& collision) override;
};

}  // namespace Storybook
