#include "game/storybook/sc_manage_page.h"

#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Storybook {

void Sc_ManagePage::_SubstituirFilho(engine::SceneObject* GO) {
  // At once, not at the end of the frame: the old copy's components must not
  // run next to the new one's.
  DestroyCopy();
  if (!GO) {
    engine::Log::Warning("Sc_ManagePage: nenhuma página para mostrar", &object());
    Filho = nullptr;
    return;
  }
  Filho = engine::Instantiate(*GO, &object());
}

void Sc_ManagePage::OnStart() {
  if (!ApagarFilhos) return;
  // Only the scene's placeholder: a copy the book already put here stays.
  engine::SceneObject* first = object().child(0);
  if (first && Filho.Get() != first) engine::Runtime::Current().Destroy(*first);
}

void Sc_ManagePage::OnSwitchOff() {
  DestroyCopy();
}

void Sc_ManagePage::OnQuit() {
  DestroyCopy();
}

void Sc_ManagePage::DestroyCopy() {
  // Filho keeps its handle: a destroyed object simply reads as absent.
  if (engine::SceneObject* copy = Filho.Get(); copy && engine::Runtime::Exists())
    engine::Runtime::Current().DestroyNow(*copy);
}

void Sc_ManagePage::Describe(engine::ComponentType<Sc_ManagePage>& type) {
  type.Name("Sc_ManagePage")
      .Field("Filho", &Sc_ManagePage::Filho)
      .Field("ApagarFilhos", &Sc_ManagePage::ApagarFilhos)
      .Operation("_SubstituirFilho", &Sc_ManagePage::_SubstituirFilho);
}

}  // namespace Storybook
