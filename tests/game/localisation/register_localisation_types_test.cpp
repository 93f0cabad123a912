/*
 * Parses a scene from an inline JSON string, builds its objects with SceneBuilder and reads the
 * localisation components back, which ties the field names used in content to the C++ members. No
 * frame is run: the roots stay in a local vector and the checks look at the values as built. Roots
 * come out in document order, so each check picks its object by index.
 */
#include "game/localisation/register_localisation_types.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "game/localisation/language.h"
#include "game/localisation/oc_selecionar_linguagem.h"
#include "game/localisation/sc_check_language.h"
#include "game/localisation/sc_multi_language_tmp.h"

namespace Storybook {
namespace {

// Designers set these fields by name, language values by their names.
TEST(RegisterLocalisationTypes, ContentSetsTheDesignerFields) {
  engine::Log::SetEcho(false);
  const nlohmann::json scene = nlohmann::json::parse(R"({"objects": [
    {"name": "Idioma", "components": [{"type": "_Language", "_CurrentLanguage": "Español"}]},
    {"name": "Cover", "components": [{"type": "Image"},
      {"type": "Sc_CheckLanguage", "BlackScreenInitialize": "Cover", "StageToInit": 3}]},
    {"name": "Botao", "components": [{"type": "Oc_SelecionarLinguagem",
      "LinguagemHere": "English", "CenaParaComeçar": "Menu"}]},
    {"name": "Texto", "components": [{"type": "Sc_MultiLanguageTMP", "TMPInstanciadoInRunTime": true}]},
    {"name": "Lista", "components": [{"type": "DD_ChangeLanguage"}, {"type": "Sc_DDStartFirstValue"}]}
  ]})");
  std::vector<std::unique_ptr<engine::SceneObject>> roots;
  ASSERT_TRUE(engine::SceneBuilder::BuildScene(scene, "Inicio.json", roots));
  // "Lista" is not read back below; for its two components the successful build and this count are
  // the check.
  ASSERT_EQ(roots.size(), 5u);

  auto* language = roots[0]->GetComponent<_Language>();
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(language->_CurrentLanguage, _eLanguage::Español);
  auto* check = roots[1]->GetComponent<Sc_CheckLanguage>();
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->StageToInit, 3);
  // Content gives the object name "Cover", but the field refers to an Image, so it must resolve to
  // that component, here on the same object as the check itself.
  EXPECT_EQ(check->BlackScreenInitialize.Get(), roots[1]->GetComponent<engine::Image>());
  auto* button = roots[2]->GetComponent<Oc_SelecionarLinguagem>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->LinguagemHere, _eLanguage::English);
  EXPECT_EQ(button->CenaParaComeçar, "Menu");
  auto* label = roots[3]->GetComponent<Sc_MultiLanguageTMP>();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->TMPInstanciadoInRunTime);
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace Storybook
