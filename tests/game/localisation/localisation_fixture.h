#pragma once
// A runtime over a temporary content folder, with the dictionary texts and
// scenes built in code.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/render/rich_text_label.h"
#include "game/localisation/language_save_shape.h"
#include "game/localisation/language.h"
#include "game/localisation/sc_multi_language_tmp.h"
#include "tests/support/code_scene_source.h"
#include "tests/support/content_fixture.h"

namespace Storybook::testing {

class LocalisationTest : public testsupport::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    MountContent();
    scenes_ = &UseCodeScenes();
  }

  void WriteDictionary(const std::string& language, const std::string& text) {
    WriteContent("Languages/" + language + ".txt", text);
  }
  // Portuguese, English and Spanish texts of three phrases.
  void WriteThreeDictionaries() {
    WriteDictionary("Portugues", "Olá\nLer\nSim\n");
    WriteDictionary("English", "Hello\nRead\nYes\n");
    WriteDictionary("Español", "Hola\nLeer\nSí\n");
  }

  void Save(_eLanguage language) { _SaveLoadSystemCore::_Save(language, _Language::_CAMINHO); }
  [[nodiscard]] _eLanguage Saved() {
    return _SaveLoadSystemCore::_Load(_Language::_CAMINHO, _eLanguage::NaoEscolhido);
  }
  [[nodiscard]] std::filesystem::path SaveFile() const { return dataDir() / "SysLanguage.dat"; }

  // A detached object carrying a translated rich-text label.
  static std::unique_ptr<engine::SceneObject> Label(const std::string& name,
                                                    const std::string& text, bool runTime = false) {
    auto object = std::make_unique<engine::SceneObject>(name);
    object->AddComponent<engine::RichTextLabel>().SetText(text);
    object->AddComponent<Sc_MultiLanguageTMP>().TMPInstanciadoInRunTime = runTime;
    return object;
  }
  static std::unique_ptr<engine::SceneObject> Dictionary(_eLanguage authored) {
    auto object = std::make_unique<engine::SceneObject>("Idioma");
    object->AddComponent<_Language>()._CurrentLanguage = authored;
    return object;
  }

  // Adds a scene and loads it now.
  void LoadScene(const std::string& name, testsupport::CodeSceneSource::Builder builder) {
    scenes_->Add(name, std::move(builder));
    ASSERT_TRUE(rt().LoadScene(name));
    ASSERT_TRUE(rt().ApplyPendingLoad());
  }
  // The text of the label at a path among the active objects.
  [[nodiscard]] std::string TextOf(const std::string& path) {
    engine::SceneObject* object = rt().FindObject(path);
    if (!object) return "<no active object " + path + ">";
    engine::TextGraphic* label = object->GetComponent<engine::TextGraphic>();
    return label ? label->text() : "<no label on " + path + ">";
  }

  testsupport::CodeSceneSource* scenes_ = nullptr;
};

}  // namespace Storybook::testing
