/*
 * Short scene actions, run by the engine's create and start calls or by name from event lists.
 * Object references are resolved at the moment of use, and an empty one is logged as a warning
 * instead of stopping the scene.
 */
#include "game/presentation/scene_helpers.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/core/extensions/go_ext.h"

namespace Storybook {

void Sc_ActiveAwake::OnCreate() {
  for (const engine::Ref<engine::SceneObject>& go : GO_ToActive) {
    // A missing entry costs only itself: the loop goes on with the rest of the list.
    if (engine::SceneObject* o = go.Get())
      o->SetActive(true);
    else
      engine::Log::Warning("Sc_ActiveAwake: um objeto da lista não existe", this);
  }
}

void Sc_ActiveMe::_ActiveMe() {
  if (engine::SceneObject* o = MyGameObject.Get())
    o->SetActive(ToActive);
  else
    engine::Log::Warning("Sc_ActiveMe: MyGameObject não foi definido", this);
}

void Sc_DestroyMe::OnStart() {
  if (InitOnStart) _DestroyMe();
}

void Sc_DestroyMe::_DestroyMe(float time) {
  Extensions::_GO::_DestroyMe(object(), time);
}

void Sc_DestroyMe::_DestroyMe() {
  // TimeToDie is read at the moment of the call, so a value set before then still counts.
  _DestroyMe(TimeToDie);
}

void Sc_ExecuteWhenIStart::OnStart() {
  ExecuteWhenStart.Invoke();
}

void Sc_Fechar::OnStart() {
  // Without a button nothing is hooked up, and Fechar remains callable as an operation. The
  // listener captures nothing, so it does not depend on this component staying alive.
  if (engine::Button* button = Extensions::_GO::GetM<engine::Button>(object()))
    button->onClick.AddListener([] { engine::Runtime::Current().Quit(); });
}

void Sc_Fechar::Fechar() {
  engine::Runtime::Current().Quit();
}

void Sc_ActiveAwake::Describe(engine::ComponentType<Sc_ActiveAwake>& type) {
  type.Name("Sc_ActiveAwake").Field("GO_ToActive", &Sc_ActiveAwake::GO_ToActive);
}

void Sc_ActiveMe::Describe(engine::ComponentType<Sc_ActiveMe>& type) {
  type.Name("Sc_ActiveMe")
      .Field("MyGameObject", &Sc_ActiveMe::MyGameObject)
      .Field("ToActive", &Sc_ActiveMe::ToActive)
      .Operation("_ActiveMe", &Sc_ActiveMe::_ActiveMe);
}

// The casts choose between the two overloads, since the bare member name would be ambiguous.
void Sc_DestroyMe::Describe(engine::ComponentType<Sc_DestroyMe>& type) {
  // Event lists call an operation by name: the timed form takes its own name.
  type.Name("Sc_DestroyMe")
      .Field("TimeToDie", &Sc_DestroyMe::TimeToDie)
      .Field("InitOnStart", &Sc_DestroyMe::InitOnStart)
      .Operation("_DestroyMe", static_cast<void (Sc_DestroyMe::*)()>(&Sc_DestroyMe::_DestroyMe))
      .Operation("_DestroyMeIn",
                 static_cast<void (Sc_DestroyMe::*)(float)>(&Sc_DestroyMe::_DestroyMe));
}

void Sc_ExecuteWhenIStart::Describe(engine::ComponentType<Sc_ExecuteWhenIStart>& type) {
  type.Name("Sc_ExecuteWhenIStart")
      .Field("ExecuteWhenStart", &Sc_ExecuteWhenIStart::ExecuteWhenStart);
}

void Sc_Fechar::Describe(engine::ComponentType<Sc_Fechar>& type) {
  type.Name("Sc_Fechar").Operation("Fechar", &Sc_Fechar::Fechar);
}

}  // namespace Storybook
