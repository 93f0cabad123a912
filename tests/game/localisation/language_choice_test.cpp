// The first scene's language buttons and the language dropdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "game/localisation/dd_change_language.h"
#include "game/localisation/oc_selecionar_linguagem.h"
#include "game/localisation/sc_dd_start_first_value.h"
#include "tests/game/localisation/localisation_fixture.h"

namespace Storybook::testing {
namespace {

using engine::Log;

// Two scenes in one runtime: "Inicio", with no language chosen and a button that picks English,
// and "Menu", authored in Portuguese. The button changes the language and then asks for "Menu", so
// a test can look at the labels before and after the scene switch.
class LanguageButtonTest : public LocalisationTest {
 protected:
  void SetUp() override {
    LocalisationTest::SetUp();
    WriteThreeDictionaries();
    // The builder runs when the scene is loaded, not here, so button_ is empty until Launch has
    // run.
    scenes_->Add("Inicio", [this](auto& roots) {
      roots.push_back(Dictionary(_eLanguage::NaoEscolhido));
      auto canvas = std::make_unique<engine::SceneObject>("Canvas");
      canvas->AddChild(Label("Titulo", "Olá"));
      auto button = std::make_unique<engine::SceneObject>("BotaoEnglish");
      button_ = &button->AddComponent<engine::Button>();
      auto& choice = button->AddComponent<Oc_SelecionarLinguagem>();
      choice.LinguagemHere = _eLanguage::English;
      choice.CenaParaComeçar = "Menu";
      canvas->AddChild(std::move(button));
      // The same component on an object without a Button, which makes it log the message that the
      // first test looks for.
      auto bare = std::make_unique<engine::SceneObject>("SemBotao");
      bare->AddComponent<Oc_SelecionarLinguagem>();
      canvas->AddChild(std::move(bare));
      roots.push_back(std::move(canvas));
    });
    scenes_->Add("Menu", [](auto& roots) {
      roots.push_back(Dictionary(_eLanguage::Portugues));
      roots.push_back(Label("Titulo", "Ler"));
    });
  }
  void Launch() {
    ASSERT_TRUE(rt().LoadScene("Inicio"));
    Frames(1);
  }
  // Goes through the Ref, which must still point to a live button: a press after "Inicio" has been
  // left fails here.
  void Press() {
    engine::Button* button = button_.Get();
    ASSERT_NE(button, nullptr);
    button->Press();
  }
  engine::Ref<engine::Button> button_;
};

TEST_F(LanguageButtonTest, PressChangesTheLanguageAndTheNextSceneStartsInIt) {
  Launch();
  std::vector<std::string> reported;
  for (const engine::LogEntry& e : Log::Entries())
    if (e.message == "Bõtão não encontrado") reported.push_back(e.context);
  // The exact list shows that the object without a button reported once and that BotaoEnglish,
  // which has one, did not report.
  EXPECT_EQ(reported, (std::vector<std::string>{"Canvas/SemBotao"}));

  Press();
  // The press relabels the current scene at once, while the move to "Menu" waits for the next
  // frame; "Inicio" can therefore still be read here.
  EXPECT_EQ(TextOf("Canvas/Titulo"), "Hello");
  EXPECT_EQ(Saved(), _eLanguage::English);
  Frames(1);

  EXPECT_EQ(rt().activeScene().name(), "Menu");
  // "Menu" is authored in Portuguese with "Ler", so "Read" comes from the language saved by the
  // press.
  EXPECT_EQ(TextOf("Titulo"), "Read");
}

TEST_F(LanguageButtonTest, PressOfTheCurrentLanguageSavesNothingButStillLeaves) {
  Save(_eLanguage::English);
  Launch();
  ASSERT_EQ(TextOf("Canvas/Titulo"), "Hello");
  // Launch needs the saved language, but the press must not write it again. With the file deleted
  // in between, a later write would show as a new file.
  std::filesystem::remove(SaveFile());

  Press();
  Frames(1);

  EXPECT_EQ(rt().activeScene().name(), "Menu");
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

// An options scene whose dropdown reports its picks to DD_ChangeLanguage, as designer content
// would wire it. changes_ counts the runs of _OnChangeLanguage, including one made while the scene
// starts.
class LanguageDropdownTest : public LocalisationTest {
 protected:
  void LoadOptionsScene(_eLanguage authored) {
    WriteThreeDictionaries();
    LoadScene("Opcoes", [this, authored](auto& roots) {
      auto dictionary = Dictionary(authored);
      // Attached while the scene is being built, before the dictionary wakes up, so that the
      // start-up change is counted too.
      dictionary->template GetComponent<_Language>()->_OnChangeLanguage.AddListener(
          [this] { ++changes_; });
      roots.push_back(std::move(dictionary));
      roots.push_back(Label("Titulo", "Olá"));
      auto picker = std::make_unique<engine::SceneObject>("Idiomas");
      auto& dropdown = picker->AddComponent<engine::Dropdown>();
      // Whatever the designer left in the list is replaced.
      dropdown.AddOptions(std::vector<std::string>{"Alemão", "Portugues", "Francês", "Italiano"});
      auto& change = picker->AddComponent<DD_ChangeLanguage>();
      picker->AddComponent<Sc_DDStartFirstValue>();
      // The listener holds a Ref instead of the reference itself, so a value change after the
      // component is gone does nothing.
      engine::Ref<DD_ChangeLanguage> changeRef(&change);
      dropdown.onValueChanged.AddListener([changeRef](int) {
        if (DD_ChangeLanguage* alive = changeRef.Get()) alive->_Atualizar();
      });
      dropdown_ = &dropdown;
      roots.push_back(std::move(picker));
    });
  }
  // Throws because a gtest ASSERT needs a void function, and returning a reference leaves no value
  // for "not found".
  [[nodiscard]] engine::Dropdown& dropdown() {
    engine::Dropdown* found = dropdown_.Get();
    if (!found) throw std::logic_error("the scene has no dropdown");
    return *found;
  }
  [[nodiscard]] std::vector<std::string> OptionTexts() {
    std::vector<std::string> texts;
    for (const auto& option : dropdown().options()) texts.push_back(option.text);
    return texts;
  }

  int changes_ = 0;
  engine::Ref<engine::Dropdown> dropdown_;
};

TEST_F(LanguageDropdownTest, ShowsTheCurrentLanguageAMomentAfterStart) {
  Save(_eLanguage::Español);
  LoadOptionsScene(_eLanguage::NaoEscolhido);
  // The change from the unset scene to the saved Español is over before the first frame runs.
  ASSERT_EQ(changes_, 1);
  Frames(1);
  EXPECT_EQ(OptionTexts(), (std::vector<std::string>{"Portugues", "English", "Español"}));
  // After one frame the designer's four options are already replaced by the three languages, but
  // the selection still stands at 0. It moves to Español, index 2, only within the following tenth
  // of a second.
  EXPECT_EQ(dropdown().value(), 0);

  Seconds(0.1);

  EXPECT_EQ(dropdown().value(), 2);
  // The pick ran the value-changed list, which asked for the current language.
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(TextOf("Titulo"), "Hola");
}

TEST_F(LanguageDropdownTest, PickingAnOptionSwitchesToItsLanguage) {
  Save(_eLanguage::Portugues);
  LoadOptionsScene(_eLanguage::Portugues);
  Seconds(0.2);
  ASSERT_EQ(dropdown().value(), 0);

  // Indexes follow the option order: 0 Portugues, 1 English, 2 Español.
  dropdown().SetValue(1);
  EXPECT_EQ(TextOf("Titulo"), "Hello");
  EXPECT_EQ(Saved(), _eLanguage::English);
  dropdown().SetValue(2);
  EXPECT_EQ(TextOf("Titulo"), "Hola");
  // Saved and authored language were both Portuguese, so the start-up added nothing and the two
  // picks account for the whole count.
  EXPECT_EQ(changes_, 2);
}

TEST_F(LanguageDropdownTest, SceneWithoutLanguageLeavesThePickAlone) {
  LoadOptionsScene(_eLanguage::NaoEscolhido);
  Frames(1);
  // Index 1 is set without running the listeners. It differs from the default 0, so a delayed step
  // that selected the first option would be noticed.
  dropdown().SetValueWithoutNotify(1);

  Seconds(0.2);

  EXPECT_EQ(dropdown().value(), 1);
  EXPECT_EQ(changes_, 0);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

}  // namespace
}  // namespace Storybook::testing
