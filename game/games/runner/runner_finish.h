#pragma once
// The end of a level (the burrow, grandma's den): the jaguar, known by its
// name "Player", reaching its trigger opens the win panel, once.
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

class Runner_Finish : public engine::Component, public engine::ContactListener2D {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Runner_Finish>& type);

  engine::Ref<_PanelSize> PanelWin;
  std::shared_ptr<engine::AudioClip> SomVitoria;

  void OnTriggerEnter(engine::Collider2D& other) override;

 private:
  bool reached_ = false;
};

}  // namespace Storybook
