// The hidden console: Enter shows the field focused for typing, the next
// Enter hands the typed line to the decoder, clears the field and hides it;
// either Enter key (or both in one frame) flips it once.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "game/console/qz_cheat_controller.h"
#include "game/console/sc_codes.h"
#include "tests/engine/ui/ui_fixture.h"

namespace Storybook {
namespace {

using engine::Key;

class CheatControllerTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // As a scene carries it: the field hidden at start, the console pointing at it.
    const nlohmann::json scene = R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "IP_Cheat", "active": false, "rect": {"size": [600, 60]},
         "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Canvas/IP_Cheat/Text"}],
         "children": [{"name": "Text", "rect": {"size": [580, 50]}, "components": [{"type": "TextLabel"}]}]}
      ]},
      {"name": "Console", "components": [{"type": "QZ_CheatController", "IP_Cheat": "Canvas/IP_Cheat"}]}
    ]})"_json;
    std::vector<std::unique_ptr<engine::SceneObject>> roots;
    ASSERT_TRUE(engine::SceneBuilder::BuildScene(scene, "scenes/Console.json", roots));
    for (auto& root : roots) rt().Adopt(std::move(root));
    fieldObject_ = rt().activeScene().Find("Canvas/IP_Cheat");
    ASSERT_NE(fieldObject_, nullptr);
    field_ = fieldObject_->GetComponent<engine::InputField>();
    ASSERT_NE(field_, nullptr);
    ASSERT_TRUE(field_->textComponent);
    controller_ = rt().activeScene().Find("Console")->GetComponent<QZ_CheatController>();
    ASSERT_NE(controller_, nullptr);
    // The decoder has no commands; one for the test shows what reached it.
    Sc_Codes::Commands()["PONTOS"] = [this](int value) { runs_.push_back(value); };
  }
  void TearDown() override {
    Sc_Codes::Commands().erase("PONTOS");
    UiTest::TearDown();
  }

  engine::SceneObject* fieldObject_ = nullptr;
  engine::InputField* field_ = nullptr;
  QZ_CheatController* controller_ = nullptr;
  std::vector<int> runs_;
};

TEST_F(CheatControllerTest, EnterShowsTheFieldAndTheNextEnterSubmitsAndHidesIt) {
  Frames(2);
  EXPECT_FALSE(fieldObject_->activeSelf()) << "nothing shows until Enter";

  Keys({Key::Return});
  EXPECT_TRUE(fieldObject_->activeSelf());
  EXPECT_TRUE(field_->isFocused());
  EXPECT_EQ(events().selected(), fieldObject_);
  EXPECT_EQ(field_->text(), "") << "the Enter that opened the console is not typed";

  Type("pontos 12");
  EXPECT_EQ(field_->text(), "pontos 12");
  EXPECT_TRUE(runs_.empty());

  Keys({Key::Return});
  EXPECT_EQ(runs_, std::vector<int>{12}) << "the line was decoded and run";
  EXPECT_EQ(field_->text(), "");
  EXPECT_FALSE(fieldObject_->activeSelf());
  EXPECT_FALSE(field_->isFocused());

  // Open again: the field takes the focus again, empty.
  Keys({Key::KeypadEnter});
  EXPECT_TRUE(fieldObject_->activeSelf());
  EXPECT_TRUE(field_->isFocused());
  Type("nada");
  Keys({Key::KeypadEnter});
  EXPECT_EQ(runs_, std::vector<int>{12}) << "an unknown command does nothing";
  EXPECT_FALSE(fieldObject_->activeSelf());
}

TEST_F(CheatControllerTest, BothEnterKeysInOneFrameFlipOnce) {
  Keys({Key::Return, Key::KeypadEnter});
  EXPECT_TRUE(fieldObject_->activeSelf());
  Type("PONTOS -3");
  Keys({Key::KeypadEnter, Key::Return});
  EXPECT_FALSE(fieldObject_->activeSelf());
  EXPECT_EQ(runs_, std::vector<int>{-3});
  // Other keys leave it alone.
  Keys({Key::Space, Key::Escape}, "x");
  EXPECT_FALSE(fieldObject_->activeSelf());
}

TEST_F(CheatControllerTest, WithoutAFieldEnterIsLoggedAndIgnored) {
  // A console whose field was never set reports it and nothing else happens.
  engine::Log::Clear();
  rt().DestroyNow(controller_->object());
  engine::SceneObject& bare = rt().CreateObject("Bare console");
  bare.AddComponent<QZ_CheatController>();
  Keys({Key::Return});
  EXPECT_TRUE(engine::Log::Contains("QZ_CheatController: IP_Cheat não definido"));
  EXPECT_FALSE(fieldObject_->activeSelf());
}

}  // namespace
}  // namespace Storybook
