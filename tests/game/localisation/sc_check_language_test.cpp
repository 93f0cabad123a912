/*
 * Checks the start-up decision between staying on the language choice and going on to the next
 * scene. A black cover hides the first scene while Sc_CheckLanguage decides: with a saved language
 * and an active pick screen it loads the scene at StageToInit, otherwise it switches the cover
 * off. The tests set the fixture's fields first, then launch, then count frames, since the scene
 * change takes effect a frame after the check.
 */
#include "game/localisation/sc_check_language.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "tests/game/localisation/localisation_fixture.h"

namespace Storybook::testing {
namespace {

using engine::Log;

class CheckLanguageTest : public LocalisationTest {
 protected:
  void SetUp() override {
    LocalisationTest::SetUp();
    WriteThreeDictionaries();
    // The order gives the build indexes that StageToInit refers to: Inicio 0, Menu 1, Outra 2.
    scenes_->Add("Inicio", [this](auto& roots) { BuildStart(roots); });
    scenes_->Add("Menu", [](auto& roots) {
      roots.push_back(std::make_unique<engine::SceneObject>("MenuRoot"));
    });
    scenes_->Add("Outra", [](auto& roots) {
      roots.push_back(std::make_unique<engine::SceneObject>("OutraRoot"));
    });
  }
  // Runs at each load and reads the fields below at that moment, so a test must set them before
  // Launch.
  void BuildStart(std::vector<std::unique_ptr<engine::SceneObject>>& roots) {
    roots.push_back(Dictionary(_eLanguage::NaoEscolhido));
    auto screen = std::make_unique<engine::SceneObject>(pickScreenName_);
    screen->SetActive(pickScreenActive_);
    roots.push_back(std::move(screen));
    auto cover = std::make_unique<engine::SceneObject>("Cover");
    cover_ = &cover->AddComponent<engine::Image>();
    auto& check = cover->AddComponent<Sc_CheckLanguage>();
    check.BlackScreenInitialize = cover_.Get();
    // Left alone when not given, which lets a test see the component's own default.
    if (stageToInit_) check.StageToInit = *stageToInit_;
    roots.push_back(std::move(cover));
  }
  // Loads the first scene and lets its components start.
  void Launch() {
    ASSERT_TRUE(rt().LoadScene("Inicio"));
    Frames(1);
  }
  [[nodiscard]] std::string ActiveScene() { return rt().activeScene().name(); }
  [[nodiscard]] bool Covered() {
    engine::Image* cover = cover_.Get();
    return cover && cover->enabled();
  }

  std::string pickScreenName_ = "CV_IdiomaPickScript";
  bool pickScreenActive_ = true;
  std::optional<int> stageToInit_;
  engine::Ref<engine::Image> cover_;
};

TEST_F(CheckLanguageTest, FirstRunUncoversTheChoice) {
  Launch();
  Frames(2);
  EXPECT_EQ(ActiveScene(), "Inicio");
  EXPECT_FALSE(Covered());
  EXPECT_TRUE(Log::Contains("Arquivo não encontrado no diretório:"));
  // Looking for a saved language must not create the file, or the next run would no longer count
  // as the first.
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(CheckLanguageTest, SavedLanguageGoesStraightToTheNextScene) {
  Save(_eLanguage::English);
  Launch();
  // The cover stays on until the new scene replaces this one, so the choice does not flash up.
  EXPECT_TRUE(Covered());
  Frames(1);
  EXPECT_EQ(ActiveScene(), "Menu");

  // Loads the first scene again from "Menu"; index 2 now leads to "Outra", where the default led
  // to index 1.
  stageToInit_ = 2;
  Launch();
  Frames(1);
  EXPECT_EQ(ActiveScene(), "Outra");
}

TEST_F(CheckLanguageTest, WithoutTheActivePickScreenItOnlyUncovers) {
  Save(_eLanguage::English);
  for (bool renamed : {false, true}) {
    SCOPED_TRACE(renamed ? "other name" : "switched off");
    pickScreenName_ = renamed ? "OutroCanvas" : "CV_IdiomaPickScript";
    // One thing is wrong at a time: first the right name on a switched-off object, then an active
    // object under another name.
    pickScreenActive_ = renamed;
    Launch();
    Frames(2);
    EXPECT_EQ(ActiveScene(), "Inicio");
    EXPECT_FALSE(Covered());
  }
}

}  // namespace
}  // namespace Storybook::testing
