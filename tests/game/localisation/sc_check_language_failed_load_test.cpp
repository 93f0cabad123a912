// The start-up check with a saved language whose next scene cannot be loaded:
// the reader gets the language choice, not a black screen for good.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "game/localisation/sc_check_language.h"
#include "tests/game/localisation/localisation_fixture.h"

namespace Storybook::testing {
namespace {

// A build list whose scene "Quebrada" cannot be built, as with broken content.
class SourceWithBrokenScene : public testsupport::CodeSceneSource {
 public:
  bool Build(const std::string& name,
             std::vector<std::unique_ptr<engine::SceneObject>>& roots) override {
    return name != "Quebrada" && CodeSceneSource::Build(name, roots);
  }
};

class CheckLanguageFailedLoadTest : public LocalisationTest {
 protected:
  void SetUp() override {
    LocalisationTest::SetUp();
    auto source = std::make_unique<SourceWithBrokenScene>();
    scenes_ = source.get();
    rt().SetSceneSource(std::move(source));
    scenes_->Add("Quebrada", [](auto&) {});  // build index 0
  }
  // A first scene whose check goes on to this build index.
  void AddStart(const std::string& name, int stageToInit) {
    scenes_->Add(name, [this, stageToInit](auto& roots) {
      roots.push_back(Dictionary(_eLanguage::NaoEscolhido));
      roots.push_back(std::make_unique<engine::SceneObject>("CV_IdiomaPickScript"));
      auto screen = std::make_unique<engine::SceneObject>("Cover");
      cover_ = &screen->AddComponent<engine::Image>();
      auto& check = screen->AddComponent<Sc_CheckLanguage>();
      check.BlackScreenInitialize = cover_.Get();
      check.StageToInit = stageToInit;
      roots.push_back(std::move(screen));
    });
  }
  engine::Ref<engine::Image> cover_;
};

TEST_F(CheckLanguageFailedLoadTest, UncoversTheChoiceWhenTheNextSceneDoesNotLoad) {
  AddStart("ParaQuebrada", 0);
  AddStart("ParaForaDaLista", 7);
  Save(_eLanguage::English);
  for (const std::string start : {"ParaQuebrada", "ParaForaDaLista"}) {
    SCOPED_TRACE(start);
    ASSERT_TRUE(rt().LoadScene(start));
    Frames(3);
    EXPECT_EQ(rt().activeScene().name(), start);
    ASSERT_TRUE(cover_);
    EXPECT_FALSE(cover_->enabled()) << "the black cover is still on";
    EXPECT_EQ(Saved(), _eLanguage::English) << "the saved choice is kept";
  }
}

}  // namespace
}  // namespace Storybook::testing
