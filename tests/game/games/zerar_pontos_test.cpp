// The decision total starts again from 0 when a scene carrying _ZerarPontos
// starts, whatever an earlier reading left, and is stored even when absent.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/content/scene_builder.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/preferences.h"
#include "tests/support/content_fixture.h"

namespace {

using engine::Preferences;

// Runs one scene start against different earlier values of the stored "Decisions" total, building
// the scene from JSON, handing its roots to the runtime and letting one frame pass before reading
// the preference back.
class ZerarPontosTest : public testsupport::ContentTest,
                        public testing::WithParamInterface<std::optional<int>> {};

TEST_P(ZerarPontosTest, TheTotalIsZeroOnceTheSceneStarts) {
  // An empty parameter leaves the key unwritten, which is the case of a first reading.
  if (GetParam()) Preferences::SetInt("Decisions", *GetParam());
  std::vector<std::unique_ptr<engine::SceneObject>> roots;
  ASSERT_TRUE(engine::SceneBuilder::BuildScene(
      nlohmann::json::parse(
          R"({"objects": [{"name": "Sistemas", "components": [{"type": "_ZerarPontos"}]}]})"),
      "livro.json", roots));
  for (auto& root : roots) rt().Adopt(std::move(root));
  Frames(1);
  EXPECT_TRUE(Preferences::HasKey("Decisions"));
  // The fallback of 99 keeps a missing key from passing as a stored 0.
  EXPECT_EQ(Preferences::GetInt("Decisions", 99), 0);
}

INSTANTIATE_TEST_SUITE_P(Before, ZerarPontosTest,
                         testing::Values(std::optional<int>(3), std::optional<int>(-2),
                                         std::optional<int>()));

}  // namespace
