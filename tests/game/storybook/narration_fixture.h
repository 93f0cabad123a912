#pragma once
// What the reading-aloud tests share: content written by the test, the types
// of books, typewriters and audio registered, the audio manager's channels
// made afresh for each test, and objects placed from content entries.
#include <nlohmann/json.hpp>

#include "engine/content/object_template.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/core/scene_object.h"
#include "game/audio/si_audio_manger.h"
#include "tests/support/content_fixture.h"

namespace Storybook {

class NarrationContentTest : public testsupport::ContentTest {
 protected:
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
