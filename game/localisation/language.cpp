/*
 * Keeps the labels, the current language and the saved choice in step. A change runs in a fixed
 * order: pair the two dictionary texts line by line, have the labels update, store the language,
 * then tell the listeners. Waking takes the same path with the saved language. Looking up a
 * label's text uses the pairs gathered so far, while a phrase created later in Portuguese is
 * matched against freshly read texts.
 */
#include "game/localisation/language.h"

#include <vector>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/render/text_graphic.h"
#include "game/localisation/language_save_shape.h"
#include "game/localisation/language_dictionary.h"
#include "game/localisation/sc_multi_language_tmp.h"

namespace Storybook {
namespace {

// Active by the objects' own switches, up to the root. While a scene is being
// created the hierarchy flags are still being raised object by object, and the
// dictionary made at that moment must already reach the labels that follow it.
bool ActiveBySwitches(const engine::SceneObject& object) {
  // An object outside a scene or already being destroyed is left out, whatever its switches say.
  if (!object.scene() || object.destroying()) return false;
  for (const engine::SceneObject* o = &object; o; o = o->parent())
    if (!o->activeSelf()) return false;
  return true;
}

// Covers the persistent scene as well as the active one, so labels that outlive a scene change are
// translated too. The result holds Refs, because updating one label could remove another before
// its turn.
std::vector<engine::Ref<Sc_MultiLanguageTMP>> TranslatedLabelsOnActiveObjects() {
  std::vector<engine::Ref<Sc_MultiLanguageTMP>> found;
  engine::Runtime& runtime = engine::Runtime::Current();
  for (engine::Scene* scene : {&runtime.activeScene(), &runtime.persistentScene()})
    for (const auto& root : scene->roots())
      for (Sc_MultiLanguageTMP* label : root->GetComponentsInChildren<Sc_MultiLanguageTMP>(true))
        if (ActiveBySwitches(label->object())) found.emplace_back(label);
  return found;
}

std::string MissingTextMessage(_eLanguage language, const std::string& folder) {
  return "Dicionário não encontrado: " + folder + LanguageName(language) + " (idioma " +
         LanguageName(language) + "); os textos ficam como estão";
}

std::string ShortTextMessage(_eLanguage language, std::size_t lines, _eLanguage base,
                             std::size_t baseLines) {
  return "Dicionário incompleto: " + LanguageName(language) + " tem " + std::to_string(lines) +
         " linhas e " + LanguageName(base) + " tem " + std::to_string(baseLines) +
         "; os textos ficam como estão";
}

}  // namespace

void _Language::AwakeInstance() {
  // With no saved choice the load gives NaoEscolhido, which _ChangeLanguage ignores, so the labels
  // stay in the language they were authored in and nothing is written.
  _ChangeLanguage(_SaveLoadSystemCore::_Load(_CAMINHO, _eLanguage::NaoEscolhido));
}

void _Language::_ChangeLanguage(_eLanguage LanguageToNext) {
  if (LanguageToNext == _CurrentLanguage) return;
  // "None chosen" has no dictionary: it is the first run's state, not a change.
  if (LanguageToNext == _eLanguage::NaoEscolhido) return;
  // The import has to come before the language is stored, since it takes _CurrentLanguage as the
  // side to translate from. Leaving here on failure keeps the labels and the save file as they
  // were.
  if (!ImportarDicionario(LanguageToNext)) return;
  // While the labels update, DcLanguages already holds the new pairs but _CurrentLanguage is still
  // the old language. Listeners run last and see the new one.
  for (const engine::Ref<Sc_MultiLanguageTMP>& label : TranslatedLabelsOnActiveObjects())
    if (Sc_MultiLanguageTMP* alive = label.Get()) alive->_AtualizarLinguagem();
  _SalvarLinagugem(LanguageToNext);
  _OnChangeLanguage.Invoke();
}

void _Language::_SalvarLinagugem(_eLanguage LanguageToNext) {
  // This does not touch the labels, yet the next import takes this value as the language they
  // show. Calling it alone is right only when they already show that language.
  _CurrentLanguage = LanguageToNext;
  _SaveLoadSystemCore::_Save(LanguageToNext, _CAMINHO);
}

bool _Language::ImportarDicionario(_eLanguage LanguageToNext) {
  // A scene without a language is in Portuguese, the language texts are written in.
  if (_CurrentLanguage == _eLanguage::NaoEscolhido) _CurrentLanguage = _eLanguage::Portugues;
  const _eLanguage base = _CurrentLanguage;
  // Going from NaoEscolhido to Portugues reads the same text twice: each phrase maps to itself,
  // and the choice is still saved.
  DictionaryText baseText = LoadDictionaryText(LOCALIZATION_TEXTS, base);
  DictionaryText targetText = LoadDictionaryText(LOCALIZATION_TEXTS, LanguageToNext);
  // Both texts are checked before giving up, so that two missing texts are both logged.
  bool readable = true;
  if (!baseText.found) {
    engine::Log::Error(MissingTextMessage(base, LOCALIZATION_TEXTS), &object());
    readable = false;
  }
  if (!targetText.found) {
    engine::Log::Error(MissingTextMessage(LanguageToNext, LOCALIZATION_TEXTS), &object());
    readable = false;
  }
  if (!readable) return false;
  // Lines pair by position, so a shorter text would pair the wrong phrases.
  if (targetText.lines.size() < baseText.lines.size()) {
    engine::Log::Error(
        ShortTextMessage(LanguageToNext, targetText.lines.size(), base, baseText.lines.size()),
        &object());
    return false;
  }
  // Keys are phrases of the base language. If "Sim" pairs with "Yes" in one change and "Yes" with
  // "Sí" in the next, both entries stay. A phrase that repeats in the base text keeps its last
  // pair, and surplus target lines are ignored.
  for (std::size_t i = 0; i < baseText.lines.size(); ++i)
    DcLanguages.insert_or_assign(baseText.lines[i], targetText.lines[i]);
  return true;
}

std::string _Language::_GetDcLanguages(const engine::TextGraphic& PalavraProcurada) const {
  const std::string& text = PalavraProcurada.text();
  // The match is on the exact text the label shows, so a difference in case or spacing counts as a
  // missing word.
  if (auto it = DcLanguages.find(text); it != DcLanguages.end()) return it->second;
  engine::Log::Warning("<color=#ECE83B>" + LanguageName(_CurrentLanguage) +
                           "</color>:Não existe a palavra base no dicionario:" + text,
                       &PalavraProcurada.object());
  return {};
}

std::string _Language::_AtualizarPalavraCriadaAposAtualizacao(
    const std::string& TextoParaAtualizar) const {
  const _eLanguage current =
      _CurrentLanguage == _eLanguage::NaoEscolhido ? _eLanguage::Portugues : _CurrentLanguage;
  // DcLanguages cannot serve here: its keys are in whichever languages were switched from, so a
  // Portuguese phrase need not be among them.
  DictionaryText portuguese = LoadDictionaryText(LOCALIZATION_TEXTS, _eLanguage::Portugues);
  DictionaryText translated = LoadDictionaryText(LOCALIZATION_TEXTS, current);
  if (!portuguese.found || !translated.found) {
    // When both texts are missing, the one message names Portuguese.
    engine::Log::Error(
        MissingTextMessage(portuguese.found ? current : _eLanguage::Portugues, LOCALIZATION_TEXTS),
        &object());
    return TextoParaAtualizar;
  }
  if (translated.lines.size() < portuguese.lines.size()) {
    engine::Log::Error(ShortTextMessage(current, translated.lines.size(), _eLanguage::Portugues,
                                        portuguese.lines.size()),
                       &object());
    return TextoParaAtualizar;
  }
  for (std::size_t i = 0; i < portuguese.lines.size(); ++i)
    if (portuguese.lines[i] == TextoParaAtualizar) return translated.lines[i];
  return {};
}

void _Language::Describe(engine::ComponentType<_Language>& type) {
  type.Name("_Language")
      .Field("_CurrentLanguage", &_Language::_CurrentLanguage)
      .Field("_OnChangeLanguage", &_Language::_OnChangeLanguage)
      .Operation("_ChangeLanguage", &_Language::_ChangeLanguage)
      .Operation("_SalvarLinagugem", &_Language::_SalvarLinagugem);
}

}  // namespace Storybook
