/*
 * Makes the language enum and the localisation components known to the content registry under
 * their content names.
 */
#include "game/localisation/register_localisation_types.h"

#include "engine/render/image.h"
#include "game/localisation/dd_change_language.h"
#include "game/localisation/e_language.h"
#include "game/localisation/language.h"
#include "game/localisation/oc_selecionar_linguagem.h"
#include "game/localisation/sc_check_language.h"
#include "game/localisation/sc_dd_start_first_value.h"
#include "game/localisation/sc_multi_language_tmp.h"

namespace Storybook {

void RegisterLocalisationTypes(engine::Registry& registry) {
  // These names repeat the ones LanguageName returns but are not derived from them, so a new
  // language must be added in both places, and in the list DD_ChangeLanguage offers.
  registry.Enum<_eLanguage>("_eLanguage", {{"NaoEscolhido", _eLanguage::NaoEscolhido},
                                           {"Portugues", _eLanguage::Portugues},
                                           {"English", _eLanguage::English},
                                           {"Español", _eLanguage::Español}});
  registry.Add<_Language, Sc_MultiLanguageTMP, Sc_CheckLanguage, Oc_SelecionarLinguagem,
               DD_ChangeLanguage, Sc_DDStartFirstValue>();
}

}  // namespace Storybook
