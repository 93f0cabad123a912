// The frame the four games share, as their scenes use it: each game's level
// choice writes its level under its own key, and a level's continue leaves
// for the book part after it.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/prefs/preferences.h"
#include "game/games/dance-steps/veduvad_set_level_config_game.h"
#include "game/games/figure-pairs/dazodoruz_set_level_config_game.h"
#include "tests/game/games/game_scene_fixture.h"

namespace {

using engine::Preferences;

class GameFrameTest : public testsupport::GameSceneTest {};

TEST_F(GameFrameTest, EachGameWritesItsLevelUnderItsOwnKeyOnlyWhenCalled) {
  struct Game {
    const char* type;
    const char* key;
  } games[] = {{"SceneConfig_Basquete", "BasqueteLevel"},
               {"SceneConfig_Dazodoruz", "DazodoruzLevel"},
               {"SceneConfig_Veduvad", "VeduvadLevel"},
               {"SceneConfig_Runner", "RunnerLevel"}};
  int level = 2;
  for (const Game& g : games) {
    const std::string type = g.type;
    Place(R"({"name": ")" + type + R"(", "components": [{"type": ")" + type + R"(", ")" + g.key +
          R"(": )" + std::to_string(level++) + "}]}");
  }
  Idle(kFrame);
  for (const Game& g : games)
    EXPECT_EQ(Preferences::GetInt(g.key, -1), -1) << "starting writes nothing";

  level = 2;
  for (const Game& g : games) {
    SCOPED_TRACE(g.type);
    const engine::TypeInfo<engine::Component>* type =
        engine::Registry::Instance().FindComponent(g.type);
    ASSERT_TRUE(type);
    const engine::OperationInfo* setConfig = type->FindOperation("_SetConfig");
    ASSERT_TRUE(setConfig);
    setConfig->invoke(*Get(g.type).components().front(), {});
    EXPECT_EQ(Preferences::GetInt(g.key, 0), level++);
  }
  EXPECT_EQ(Preferences::GetInt("BasqueteLevel", 0), 2) << "a later game leaves the others' keys";
}

TEST_F(GameFrameTest, ContinueLeavesForTheBookPartAfterTheStoredLevel) {
  struct Case {
    const char* setUp;
    const char* key;
    int level;
    const char* scene;
  } cases[] = {
      {"Veduvad_SetLevelConfigGame", "VeduvadLevel", 2, "Veduvad_Book_3"},
      {"Dazodoruz_SetLevelConfigGame", "DazodoruzLevel", 1, "Dazodoruz_Book_2"},
      {"Dazodoruz_SetLevelConfigGame", "DazodoruzLevel", 0, "Dazodoruz_Book_1"},
      // A damaged store: no such part, so the child goes to the stories.
      {"Veduvad_SetLevelConfigGame", "VeduvadLevel", INT_MAX, "StageSelect"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setUp) + " " + std::to_string(c.level));
    testsupport::CodeSceneSource& scenes = UseCodeScenes();
    const std::string setUp = c.setUp;
    for (const char* name :
         {"Veduvad_Book_3", "Dazodoruz_Book_2", "Dazodoruz_Book_1", "StageSelect"})
      scenes.Add(name, [](auto&) {});
    Preferences::SetInt(c.key, c.level);
    Place(R"({"name": "Nivel", "components": [{"type": ")" + setUp + R"("}]})");
    Idle(kFrame);
    const engine::TypeInfo<engine::Component>* type =
        engine::Registry::Instance().FindComponent(setUp);
    type->FindOperation("_ContinueHistory")->invoke(*Get("Nivel").components().front(), {});
    Idle(kFrame);
    EXPECT_EQ(rt().activeScene().name(), c.scene);
  }
}

}  // namespace
