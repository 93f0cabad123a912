#pragma once
// The scene's language dictionary. It brings the scene's translated labels
// into the saved language as soon as it is created, switches them to another
// language on request and saves every completed choice under "SysLanguage".
#include <string>
#include <unordered_map>

#include "engine/content/event_list.h"
#include "engine/content/type_description.h"
#include "game/core/singletons.h"
#include "game/localisation/e_language.h"

namespace engine {
class TextGraphic;
}  // namespace engine

namespace Storybook {

class _Language : public _ResetedInstance<_Language> {
 public:
  static void Describe(engine::ComponentType<_Language>& type);

  // The language the scene's labels are in right now; content gives each
  // scene the language it is authored in (or none).
  _eLanguage _CurrentLanguage = _eLanguage::NaoEscolhido;
  static inline const std::string _CAMINHO = "SysLanguage";
  // Phrase in the labels' language -> the same phrase in the language last
  // switched to. Imports only add and overwrite, so a scene keeps every pair
  // it has seen.
  std::unordered_map<std::string, std::string> DcLanguages;
  // Run after every completed change.
  engine::EventList _OnChangeLanguage;

  // Imports the dictionary, rewrites every translated label on an active
  // object, saves the language and runs _OnChangeLanguage. Asking for the
  // current language does nothing. When a dictionary text is missing or
  // shorter than the base, that is logged and nothing changes: the labels
  // keep their texts and nothing is saved.
  void _ChangeLanguage(_eLanguage LanguageToNext);
  // Sets _CurrentLanguage and saves it.
  void _SalvarLinagugem(_eLanguage LanguageToNext);
  // The translation of the label's current text, or the empty text after the
  // missing-word message.
  [[nodiscard]] std::string _GetDcLanguages(const engine::TextGraphic& PalavraProcurada) const;
  // The current-language form of a Portuguese phrase (the first equal line
  // wins), read afresh from the dictionary texts; the empty text when the
  // phrase is not a Portuguese line. A scene without a language counts as
  // Portuguese. When a text is missing or shorter than the Portuguese one the
  // phrase comes back unchanged, after a message, so its label keeps showing it.
  [[nodiscard]] std::string _AtualizarPalavraCriadaAposAtualizacao(
      const std::string& TextoParaAtualizar) const;

 protected:
  // Brings the scene into the saved language.
  void AwakeInstance() override;

 private:
  static inline const std::string LOCALIZATION_TEXTS = "Languages/";
  // Fills DcLanguages from the labels' language to LanguageToNext; false,
  // after a message, when the texts cannot be paired.
  bool ImportarDicionario(_eLanguage LanguageToNext);
};

}  // namespace Storybook
