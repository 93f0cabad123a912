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
  registry.Enum<_eLanguage>("_eLanguage", {{"NaoEscolhido", _eLanguage::NaoEscolhido},
                                           {"Portugues", _eLanguage::Portugues},
                                           {"English", _eLanguage::English},
                                           {"Español", _eLanguage::Español}});
  registry.Component<_Language>("_Language")
      .Field("_CurrentLanguage", &_Language::_CurrentLanguage)
      .Field("_OnChangeLanguage", &_Language::_OnChangeLanguage)
      .Operation("_ChangeLanguage", &_Language::_ChangeLanguage)
      .Operation("_SalvarLinagugem", &_Language::_SalvarLinagugem);
  registry.Component<Sc_MultiLanguageTMP>("Sc_MultiLanguageTMP")
      .Field("TMPInstanciadoInRunTime", &Sc_MultiLanguageTMP::TMPInstanciadoInRunTime)
      .Operation("_AtualizarLinguagem", &Sc_MultiLanguageTMP::_AtualizarLinguagem);
  registry.Component<Sc_CheckLanguage>("Sc_CheckLanguage")
      .Field("BlackScreenInitialize", &Sc_CheckLanguage::BlackScreenInitialize)
      .Field("StageToInit", &Sc_CheckLanguage::StageToInit);
  registry.Component<Oc_SelecionarLinguagem>("Oc_SelecionarLinguagem")
      .Field("LinguagemHere", &Oc_SelecionarLinguagem::LinguagemHere)
      .Field("CenaParaComeçar", &Oc_SelecionarLinguagem::CenaParaComeçar)
      .Operation("SelecionarLinguagem", &Oc_SelecionarLinguagem::SelecionarLinguagem);
  registry.Component<DD_ChangeLanguage>("DD_ChangeLanguage")
      .Operation("_Atualizar", &DD_ChangeLanguage::_Atualizar);
  registry.Component<Sc_DDStartFirstValue>("Sc_DDStartFirstValue")
      .Operation("AtualizarDD", &Sc_DDStartFirstValue::AtualizarDD);
}

}  // namespace Storybook
