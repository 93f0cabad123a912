#pragma once
// A language button of the first scene: a press applies its language (which
// saves it) and leaves for the scene that follows the choice.
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "game/localisation/e_language.h"

namespace Storybook {

class Oc_SelecionarLinguagem : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Oc_SelecionarLinguagem>& type);

  // The language this button chooses.
  _eLanguage LinguagemHere = _eLanguage::NaoEscolhido;
  // The scene loaded after the choice.
  std::string CenaParaComeçar;

  // Applies the button's language and loads CenaParaComeçar.
  void SelecionarLinguagem();

  // Joins the press callbacks of the button on this object.
  void OnStart() override;
};

}  // namespace Storybook
