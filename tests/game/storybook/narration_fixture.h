#pragma once
// What the reading-aloud tests share: content written by the test, the types
// of books, typewriters and audio registered, the audio manager's channels
// made afresh for each test, and objects placed from content entries.
#include <nlohmann/json.hpp>

#include "engine/content/object_template.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/core/scene_object.h"
#include "engine/render/register_render_types.h"
#include "engine/render/text_types.h"
#include "game/audio/register_audio_types.h"
#include "game/audio/si_audio_manger.h"
#include "game/storybook/register_book_types.h"
#include "game/storybook/register_writing_types.h"
#include "tests/support/content_fixture.h"

namespace Storybook {

class NarrationContentTest : public testsupport::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    SI_AudioManger::ResetForNewRun();
    engine::RegisterRenderTypes();
    engine::RegisterTextTypes();
    RegisterBookTypes();
    RegisterWritingTypes();
    RegisterAudioTypes(engine::Registry::Instance());
  }
  void TearDown() override {
    SI_AudioManger::ResetForNewRun();
    ContentTest::TearDown();
  }
  // Builds a content entry (references relative to its root) and places it.
  engine::SceneObject& Place(const nlohmann::json& entry) {
    auto tree =
        engine::SceneBuilder::BuildTemplate(engine::ObjectTemplate("templates/Teste", entry));
    EXPECT_TRUE(tree) << entry.dump();
    if (!tree) tree = std::make_unique<engine::SceneObject>("Vazio");
    return rt().Adopt(std::move(tree), nullptr);
  }
};

}  // namespace Storybook
