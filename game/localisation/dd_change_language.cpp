/*
 * Fills a dropdown with the language names and forwards a pick to the scene's _Language. Option
 * order is the contract between the two methods: OnStart adds the names in enum order and
 * _Atualizar turns the position back into an enum value.
 */
#include "game/localisation/dd_change_language.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "game/core/extensions/dd_ext.h"
#include "game/core/extensions/go_ext.h"
#include "game/localisation/language.h"
#include "game/localisation/language_dictionary.h"

namespace Storybook {

void DD_ChangeLanguage::OnStart() {
  DD_here = Extensions::_GO::GetM<engine::Dropdown>(object());
  engine::Dropdown* dropdown = DD_here.Get();
  if (!dropdown) return;
  dropdown->ClearOptions();
  // NaoEscolhido is left out, which is why positions and enum values differ by one; a reordered
  // list would apply the wrong language.
  for (_eLanguage language : {_eLanguage::Portugues, _eLanguage::English, _eLanguage::Español})
    Extensions::_DD::_AddStr(*dropdown, LanguageName(language), false);
}

void DD_ChangeLanguage::_Atualizar() {
  engine::Dropdown* dropdown = DD_here.Get();
  // Looks the dropdown up again in case the event arrives before OnStart has stored it.
  if (!dropdown) dropdown = Extensions::_GO::GetM<engine::Dropdown>(object());
  if (!dropdown) return;
  const auto picked = static_cast<_eLanguage>(dropdown->value() + 1);
  if (_Language* language = _Language::_.Get()) {
    language->_ChangeLanguage(picked);
  } else {
    engine::Log::Error("Não existe um _Language na cena: o idioma não foi trocado", &object());
  }
}

void DD_ChangeLanguage::Describe(engine::ComponentType<DD_ChangeLanguage>& type) {
  type.Name("DD_ChangeLanguage").Operation("_Atualizar", &DD_ChangeLanguage::_Atualizar);
}

}  // namespace Storybook
