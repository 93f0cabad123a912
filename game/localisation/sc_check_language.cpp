/*
 * Decides at scene start whether the language choice is shown. OnStart reads the saved language
 * and either asks for the scene at StageToInit or lifts the black cover by disabling its image.
 * After asking for the load it also starts a routine that lifts the cover one frame later, should
 * this component still be running.
 */
#include "game/localisation/sc_check_language.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/image.h"
#include "game/localisation/language_save_shape.h"
#include "game/localisation/language.h"

namespace Storybook {

void Sc_CheckLanguage::OnStart() {
  engine::Runtime& runtime = engine::Runtime::Current();
  const _eLanguage saved =
      _SaveLoadSystemCore::_Load(_Language::_CAMINHO, _eLanguage::NaoEscolhido);
  // Both conditions must hold: NaoEscolhido counts as no choice, and a scene without the marker
  // object stays.
  if (saved != _eLanguage::NaoEscolhido && runtime.FindObject(NomeDaTelaDeIdioma)) {
    runtime.LoadScene(StageToInit);
    // A scene that cannot be loaded leaves the choice usable, not a black screen.
    StartRoutine(UncoverWhenNotLeft());
    return;
  }
  Uncover();
}

engine::Routine Sc_CheckLanguage::UncoverWhenNotLeft() {
  co_await engine::NextFrame{};
  Uncover();
}

void Sc_CheckLanguage::Uncover() {
  if (engine::Image* cover = BlackScreenInitialize.Get()) {
    cover->SetEnabled(false);
  } else {
    engine::Log::Error("Sc_CheckLanguage sem BlackScreenInitialize: nada a descobrir", &object());
  }
}

void Sc_CheckLanguage::Describe(engine::ComponentType<Sc_CheckLanguage>& type) {
  type.Name("Sc_CheckLanguage")
      .Field("BlackScreenInitialize", &Sc_CheckLanguage::BlackScreenInitialize)
      .Field("StageToInit", &Sc_CheckLanguage::StageToInit);
}

}  // namespace Storybook
