/*
 * Connects a button press to a language change followed by a scene load. OnStart subscribes to the
 * button on the same object, and SelecionarLinguagem can also be invoked as a content operation
 * without it.
 */
#include "game/localisation/oc_selecionar_linguagem.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "game/localisation/language.h"

namespace Storybook {

void Oc_SelecionarLinguagem::OnStart() {
  engine::Button* button = object().GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Error("Bõtão não encontrado", &object());
    return;
  }
  // The listener holds a Ref so that a press after this component is gone does nothing.
  engine::Ref<Oc_SelecionarLinguagem> self(this);
  button->onClick.AddListener([self] {
    if (Oc_SelecionarLinguagem* alive = self.Get()) alive->SelecionarLinguagem();
  });
}

void Oc_SelecionarLinguagem::SelecionarLinguagem() {
  if (_Language* language = _Language::_.Get()) {
    language->_ChangeLanguage(LinguagemHere);
  } else {
    engine::Log::Error("Não existe um _Language na cena: o idioma não foi trocado", &object());
  }
  // Runs after the change, so the choice is saved before the scene is left. It also runs when
  // there is no _Language or the change was refused, so the player still moves on.
  engine::Runtime::Current().LoadScene(CenaParaComeçar);
}

void Oc_SelecionarLinguagem::Describe(engine::ComponentType<Oc_SelecionarLinguagem>& type) {
  type.Name("Oc_SelecionarLinguagem")
      .Field("LinguagemHere", &Oc_SelecionarLinguagem::LinguagemHere)
      .Field("CenaParaComeçar", &Oc_SelecionarLinguagem::CenaParaComeçar)
      .Operation("SelecionarLinguagem", &Oc_SelecionarLinguagem::SelecionarLinguagem);
}

}  // namespace Storybook
