// A cover fade towards a scene that cannot be loaded: the reader must get the
// current scene back (cover lifted, buttons working), not a closed screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "game/presentation/sc_back_ground.h"
#include "tests/game/presentation/presentation_fixture.h"
#include "tests/support/code_scene_source.h"

namespace Storybook {
namespace {

using engine::SceneObject;

// A build list whose scene "Quebrada" cannot be built, as with broken content.
class SourceWithBrokenScene : public testsupport::CodeSceneSource {
 public:
  // The name is tested first, so for "Quebrada" the base class is not called and `roots` stays as
  // it was handed in. Other names go through the normal build.
  bool Build(const std::string& name, std::vector<std::unique_ptr<SceneObject>>& roots) override {
    return name != "Quebrada" && CodeSceneSource::Build(name, roots);
  }
};

// "Jogar" leaves through the cover for `next`; "Fechado" was locked by the
// scene itself and must stay so.
std::string CoverScene(const std::string& next) {
  // `next` is pasted into the "arg" string unescaped, so it must hold no quote or backslash. The
  // tests' waits of 0.6 seconds are measured against the two 0.5 second fades set here.
  return R"({"objects": [
    {"name": "Capa", "components": [{"type": "Image"},
      {"type": "SC_BackGround", "InitOnStart": true, "FadeIn": 0.5, "FadeOut": 0.5}]},
    {"name": "Jogar", "components": [{"type": "Image"}, {"type": "Button", "onClick": [
      {"target": "Capa", "component": "SC_BackGround", "call": "_LoadScene", "arg": ")" +
         next + R"("}]}]},
    {"name": "Fechado", "components": [{"type": "Image"},
      {"type": "Button", "interactable": false}]}
  ]})";
}

class CoverFailedLoadTest : public presentationtest::PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    auto source = std::make_unique<SourceWithBrokenScene>();
    source_ = source.get();
    rt().SetSceneSource(std::move(source));
    MakeChannels();
  }
  void Add(const std::string& name, const std::string& json) {
    source_->Add(name, [json](std::vector<std::unique_ptr<SceneObject>>& roots) {
      ASSERT_TRUE(engine::SceneBuilder::BuildScene(nlohmann::json::parse(json), "test", roots));
    });
  }
  SceneObject* Find(const std::string& path) { return rt().activeScene().Find(path); }
  float coverAlpha() { return Find("Capa")->GetComponent<engine::Image>()->color().a; }
  engine::Button& button(const std::string& name) {
    return *Find(name)->GetComponent<engine::Button>();
  }

  // Not owned: the source was handed over to the runtime in SetUp, and the pointer serves only to
  // add scenes to it.
  SourceWithBrokenScene* source_ = nullptr;
};

TEST_F(CoverFailedLoadTest, TheSceneComesBackWhenTheNextOneCannotBeLoaded) {
  Add("Quebrada", "{}");
  Add("ParaQuebrada", CoverScene("Quebrada"));
  Add("ParaForaDaLista", CoverScene("ForaDaLista"));
  // Two ways to fail: "Quebrada" is on the list but its build returns false, while "ForaDaLista"
  // was not added at all.
  for (const std::string next : {"Quebrada", "ForaDaLista"}) {
    SCOPED_TRACE(next);
    ASSERT_TRUE(rt().LoadScene("Para" + next));
    Seconds(0.6);
    ASSERT_EQ(coverAlpha(), 0.0f);

    button("Jogar").Press();
    EXPECT_FALSE(button("Jogar").interactable);
    Seconds(0.6);  // the fade-out ends and asks for the scene
    Frames(2);
    EXPECT_EQ(rt().activeScene().name(), "Para" + next);
    EXPECT_TRUE(engine::Log::Contains("'" + next + "'"));
    // Long enough for a whole 0.5 second fade, so the cover must be fully clear, not just on its
    // way.
    Seconds(0.6);
    EXPECT_EQ(coverAlpha(), 0.0f) << "the cover is lifted again";
    EXPECT_TRUE(button("Jogar").interactable) << "the buttons it locked work again";
    EXPECT_FALSE(button("Fechado").interactable) << "a button locked before stays locked";

    // Pressing again shows that the failed attempt left nothing blocking the cover. A quarter
    // second is half of the fade-out, so the alpha should be well past 0.2 by then.
    button("Jogar").Press();
    Seconds(0.25);
    EXPECT_GT(coverAlpha(), 0.2f) << "a second try fades out again";
  }
}

}  // namespace
}  // namespace Storybook
