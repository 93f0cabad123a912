/*
 * Selects the dropdown entry whose text equals the name of the current language. OnStart puts the
 * work off with a timer and AtualizarDD does the lookup; the latter is also registered as an
 * operation, so it can run without the delay.
 */
#include "game/localisation/sc_dd_start_first_value.h"

#include <string>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/ui/dropdown.h"
#include "game/core/extensions/go_ext.h"
#include "game/core/func.h"
#include "game/localisation/language.h"
#include "game/localisation/language_dictionary.h"

namespace Storybook {

void Sc_DDStartFirstValue::OnStart() {
  // The timer holds a Ref instead of this, so a component destroyed during the wait is skipped.
  engine::Ref<Sc_DDStartFirstValue> self(this);
  _Func::_WaitNDo(*this, 0.1f, [self] {
    if (Sc_DDStartFirstValue* alive = self.Get()) alive->AtualizarDD();
  });
}

void Sc_DDStartFirstValue::AtualizarDD() {
  engine::Dropdown* dropdown = Extensions::_GO::GetM<engine::Dropdown>(object());
  if (!dropdown) return;
  _Language* language = _Language::_.Get();
  if (!language) {
    engine::Log::Error("Não existe um _Language na cena", &object());
    return;
  }
  const std::string current = LanguageName(language->_CurrentLanguage);
  const auto& options = dropdown->options();
  for (std::size_t i = 0; i < options.size(); ++i) {
    // The comparison is exact, so option texts must be spelled as LanguageName returns them.
    if (options[i].text == current) {
      dropdown->SetValue(static_cast<int>(i));
      break;
    }
  }
  dropdown->RefreshShownValue();
}

void Sc_DDStartFirstValue::Describe(engine::ComponentType<Sc_DDStartFirstValue>& type) {
  type.Name("Sc_DDStartFirstValue").Operation("AtualizarDD", &Sc_DDStartFirstValue::AtualizarDD);
}

}  // namespace Storybook
