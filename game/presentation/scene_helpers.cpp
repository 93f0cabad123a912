#include "game/presentation/scene_helpers.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/core/extensions/go_ext.h"

namespace Storybook {

void Sc_ActiveAwake::OnCreate() {
  for (const engine::Ref<engine::SceneObject>& go : GO_ToActive) {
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
  _DestroyMe(TimeToDie);
}

void Sc_ExecuteWhenIStart::OnStart() {
  ExecuteWhenStart.Invoke();
}

void Sc_Fechar::OnStart() {
  if (engine::Button* button = Extensions::_GO::GetM<engine::Button>(object()))
    button->onClick.AddListener([] { engine::Runtime::Current().Quit(); });
}

void Sc_Fechar::Fechar() {
  engine::Runtime::Current().Quit();
}

}  // namespace Storybook
