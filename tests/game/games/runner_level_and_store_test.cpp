// The runner's level set-up (start position and next book part by level) and
// its leaf store in the save file "PlayerData".
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/nrbf.h"
#include "engine/prefs/preferences.h"
#include "game/games/runner/runner_save_shape.h"
#include "game/localisation/language_save_shape.h"
#include "game/games/runner/runner_load_scene_info.h"
#include "game/games/runner/scene_config_runner.h"
#include "game/presentation/sc_call_scene.h"
#include "tests/game/games/runner_fixture.h"

namespace runnertest {
namespace {

using engine::Log;
using engine::Preferences;

class RunnerLevelTest : public RunnerTest {
 protected:
  // The level set-up of a scene whose configuration wrote `level` (nothing when absent).
  void Level(std::optional<int> level) {
    if (level) Preferences::SetInt("RunnerLevel", *level);
    Place(R"(
      {"name": "Player"}, {"name": "Camera", "transform": {"position": [0, 1, -10]}},
      {"name": "Nivel", "components": [
        {"type": "Runner_LoadSceneInfo", "ContinuarHistoria": "Nivel", "Player": "Player",
         "CameraM": "Camera", "PositionsLevel": [[1, 2, 3], [10, 20, 30], [100, 200, 300]]},
        {"type": "Sc_CallScene", "SceneToCall": "StageSelect"}]})");
    Frames(1);
  }
  engine::Vec3 start() { return Get("Player").transform().position(); }
  std::string next() { return Get("Nivel").GetComponent<Storybook::Sc_CallScene>()->SceneToCall; }
};

TEST_F(RunnerLevelTest, EachLevelStartsAtItsPositionAndLeadsToTheNextPart) {
  struct Case {
    int level;
    float x;
    const char* next;
  } cases[] = {{1, 1, "Runner_Book_2"}, {2, 10, "Runner_Book_3"}, {3, 100, "Runner_Book_4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Level(c.level);
    EXPECT_EQ(start().x, c.x);
    EXPECT_EQ(start().z, c.x * 3);
    EXPECT_EQ(next(), c.next);
    auto* setup = Get("Nivel").GetComponent<Storybook::Runner_LoadSceneInfo>();
    // The camera's start would be the level's x at its own height and depth.
    EXPECT_EQ(setup->cameraStart().x, c.x);
    EXPECT_EQ(setup->cameraStart().y, 1);
    EXPECT_TRUE(Log::Entries().empty());
    for (const char* root : {"Player", "Camera", "Nivel"}) rt().Destroy(Get(root));
    Frames(1);
  }
}

// A level without a position (4, and the absent key's 0) starts where level 1
// starts, with a message; beyond 3 the scene call keeps its editor name.
TEST_F(RunnerLevelTest, ALevelWithoutAPositionStartsAtLevelOne) {
  Level(4);
  EXPECT_EQ(start().x, 1);
  EXPECT_EQ(next(), "StageSelect");
  EXPECT_TRUE(Log::Contains("Nível da corrida sem posição: 4"));
  for (const char* root : {"Player", "Camera", "Nivel"}) rt().Destroy(Get(root));
  Frames(1);
  Log::Clear();
  Preferences::DeleteKey("RunnerLevel");
  Level(std::nullopt);
  EXPECT_EQ(start().x, 1);
  EXPECT_TRUE(Log::Contains("Nível da corrida sem posição: 0"));
}

TEST_F(RunnerLevelTest, TheSceneConfigurationWritesItsLevel) {
  Place(R"({"name": "Nivel", "components": [{"type": "SceneConfig_Runner", "RunnerLevel": 2}]})");
  Frames(1);
  EXPECT_FALSE(Preferences::HasKey("RunnerLevel"));
  Get("Nivel").GetComponent<Storybook::SceneConfig_Runner>()->_SetConfig();
  EXPECT_EQ(Preferences::GetInt("RunnerLevel", 0), 2);
}

class LeafStoreTest : public RunnerTest {
 protected:
  std::filesystem::path File() const { return dataDir() / "PlayerData.dat"; }
  void Store() {
    Place(R"({"name": "Loja", "components": [{"type": "Runner_ManagerPlayerData"}]})");
    Frames(1);
  }
  // The whole stream of a record of `folhas` leaves, laid out by hand.
  static std::string Stream(unsigned char folhas) {
    const std::string library = Storybook::_SaveLoadSystemCore::LibraryName;
    std::string s("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00", 17);
    s += std::string("\x0C\x02\x00\x00\x00", 5) + char(library.size()) + library;
    s += std::string("\x05\x01\x00\x00\x00", 5) + char(17) + "Runner_PlayerData";
    s += std::string("\x01\x00\x00\x00", 4) + char(6) + "Folhas";
    s += std::string("\x00\x08\x02\x00\x00\x00", 6);
    s += std::string(1, char(folhas)) + std::string("\x00\x00\x00\x0B", 4);
    return s;
  }
};

TEST_F(LeafStoreTest, AFirstStartWritesAFreshRecordAtOnce) {
  ASSERT_FALSE(std::filesystem::exists(File()));
  Store();
  EXPECT_EQ(store()._PlayerData.Folhas, 0);
  EXPECT_EQ(engine::ReadWholeFile(File()), Stream(0));
}

TEST_F(LeafStoreTest, SavedLeavesAreTheRecordStreamByteForByte) {
  Store();
  store()._PlayerData.Folhas = 7;
  store()._SaveData();
  const std::string bytes = engine::ReadWholeFile(File()).value_or("");
  EXPECT_EQ(bytes, Stream(7));
  const engine::NrbfRead read = engine::ReadSingleInt32Class(bytes, "Runner_PlayerData", "Folhas");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(*read.value, 7);
  // The next scene's store starts from them.
  rt().Destroy(Get("Loja"));
  Frames(1);
  Store();
  EXPECT_EQ(store()._PlayerData.Folhas, 7);
}

// A damaged save gives a fresh record with a message, and the save that
// follows at once replaces the whole file.
TEST_F(LeafStoreTest, ADamagedSaveGivesAFreshRecordAndIsReplacedWhole) {
  std::filesystem::create_directories(dataDir());
  const std::string other = engine::WriteSingleInt32Class("_eLanguage", "value__", 2, "x");
  const std::string negative =
      engine::WriteSingleInt32Class("Runner_PlayerData", "Folhas", INT32_MIN, "x");
  for (const std::string& damaged :
       {Stream(9).substr(0, 40), other, negative, std::string(300, '\x7f')}) {
    { std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged; }
    Log::Clear();
    Store();
    EXPECT_EQ(store()._PlayerData.Folhas, 0);
    EXPECT_TRUE(Log::Contains("Arquivo de save inválido"));
    EXPECT_EQ(engine::ReadWholeFile(File()), Stream(0));
    rt().Destroy(Get("Loja"));
    Frames(1);
  }
}

}  // namespace
}  // namespace runnertest
