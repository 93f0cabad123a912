/*
 * Translates the text label on the component's own object through the scene dictionary, by two
 * paths. _AtualizarLinguagem looks the translation up by the label itself, while OnSwitchOn looks
 * it up by the label's present text. Both leave the label alone when it or the dictionary is
 * absent, after a helper has logged the error.
 */
#include "game/localisation/sc_multi_language_tmp.h"

#include <string>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/text_graphic.h"
#include "game/localisation/language.h"

namespace Storybook {
namespace {

// The scene's dictionary, or nothing after a message naming the label.
_Language* SceneDictionary(const engine::Component& asking) {
  _Language* language = _Language::_.Get();
  if (!language) engine::Log::Error("Não existe um _Language na cena", &asking.object());
  return language;
}

}  // namespace

engine::TextGraphic* Sc_MultiLanguageTMP::GetTMPHERE() {
  engine::TextGraphic* label = object().GetComponent<engine::TextGraphic>();
  if (!label) engine::Log::Error("Não existe um TMP aqui", &object());
  return label;
}

void Sc_MultiLanguageTMP::_AtualizarLinguagem() {
  engine::TextGraphic* label = GetTMPHERE();
  if (!label) return;
  _Language* language = SceneDictionary(*this);
  if (!language) return;
  // An empty result counts as no translation, so the label keeps its text and does not go blank.
  std::string translation = language->_GetDcLanguages(*label);
  if (!translation.empty()) label->SetText(std::move(translation));
}

void Sc_MultiLanguageTMP::OnSwitchOn() {
  if (!TMPInstanciadoInRunTime) return;
  engine::TextGraphic* label = GetTMPHERE();
  if (!label) return;
  _Language* language = SceneDictionary(*this);
  if (!language) return;
  // The present text is the lookup key here, so the Portuguese wording must be on the label before
  // it is switched on.
  label->SetText(language->_AtualizarPalavraCriadaAposAtualizacao(label->text()));
}

void Sc_MultiLanguageTMP::Describe(engine::ComponentType<Sc_MultiLanguageTMP>& type) {
  type.Name("Sc_MultiLanguageTMP")
      .Field("TMPInstanciadoInRunTime", &Sc_MultiLanguageTMP::TMPInstanciadoInRunTime)
      .Operation("_AtualizarLinguagem", &Sc_MultiLanguageTMP::_AtualizarLinguagem);
}

}  // namespace Storybook
