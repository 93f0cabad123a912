#pragma once
// A page slot of the book. It owns the page copy it shows: showing another
// page destroys the old copy and makes a fresh one from the template, so a
// page's own components (typed text, answers) start anew at every showing.
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace Storybook {

class Sc_ManagePage : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_ManagePage>& type);

  // The slot's current page copy, or none.
  engine::Ref<engine::SceneObject> Filho;
  // When the slot starts, remove the placeholder child the scene left in it.
  bool ApagarFilhos = false;

  // Replaces the page copy by a fresh copy of GO (its local placement,
  // active state and components), created as this slot's child. Without a
  // template the old copy still goes and the slot stays empty.
  void _SubstituirFilho(engine::SceneObject* GO);

  void OnStart() override;
  void OnSwitchOff() override;
  void OnQuit() override;

 private:
  void DestroyCopy();
};

}  // namespace Storybook
