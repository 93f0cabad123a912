// Checked content: every scene of the build list is loaded headless, played
// for a few seconds and drawn once, and every template is built; nothing may
// be logged at warning level or above. A small broken scene and template show
// the check bites.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/file_system.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/preferences.h"
#include "game/games/frame/sc_level_ease.h"
#include "game/games/frame/scene_level_choice.h"
#include "tests/e2e/content_check.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

// The scene and template lists are read straight from the assets folder, because the cases are
// registered before a fixture has mounted anything. Each name becomes its own test case, which
// plays or builds through the content the fixture mounted and fails with the collected log lines
// as its message. One further test mounts a folder it writes itself in place of the assets.
constexpr double kSeconds = 3.0;

// Each line brings its own leading break, so {"a", "b"} gives "\n  a\n  b" and an empty list gives
// an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "\n  " + line;
  return out;
}

// Each check gets its own data folder and the content mounted, with the log
// kept in memory only.
class ContentCheck : public testing::Test {
 protected:
  void SetUp() override {
    data_ = testsupport::MakeTempFolder("storybook-content-check");
    engine::DataFolder::SetPath(data_);
    engine::Log::SetEcho(false);
    Mount(STORYBOOK_ASSETS_DIR);
  }
  void TearDown() override {
    engine::Resources::Mount(nullptr);
    engine::Log::SetEcho(true);
    // Preferences are closed while the data folder still exists; removing it comes last.
    engine::Preferences::Close();
    fs::remove_all(data_);
  }
  static void Mount(const fs::path& folder) {
    engine::Resources::Mount(std::make_shared<engine::DiskFileSystem>(folder));
  }
  fs::path data_;
};

class EveryScene : public ContentCheck, public testing::WithParamInterface<std::string> {};
class EveryTemplate : public ContentCheck, public testing::WithParamInterface<std::string> {};
class EveryGameLevel : public ContentCheck, public testing::WithParamInterface<std::string> {};

// The components of type T anywhere in the active scene.
template <class T>
std::vector<const T*> FoundInScene(engine::Runtime& runtime) {
  std::vector<const T*> found;
  std::function<void(const engine::SceneObject&)> walk = [&](const engine::SceneObject& object) {
    for (const auto& component : object.components())
      if (const auto* c = dynamic_cast<const T*>(component.get())) found.push_back(c);
    for (const auto& child : object.children()) walk(*child);
  };
  for (const auto& root : runtime.activeScene().roots()) walk(*root);
  return found;
}

std::vector<std::string> GameLevelScenes() {
  std::vector<std::string> out;
  for (const std::string& scene : contentcheck::BuildListOf(STORYBOOK_ASSETS_DIR))
    if (scene.find("_Game_") != std::string::npos) out.push_back(scene);
  return out;
}

TEST_P(EveryScene, PlaysWithoutAWarning) {
  std::vector<std::string> problems = contentcheck::PlayScene(GetParam(), kSeconds);
  EXPECT_TRUE(problems.empty()) << GetParam() << ":" << Joined(problems);
}

TEST_P(EveryTemplate, BuildsWithoutAWarning) {
  std::vector<std::string> problems = contentcheck::BuildTemplate(GetParam());
  EXPECT_TRUE(problems.empty()) << GetParam() << ":" << Joined(problems);
}

// Every label shows whole, in each language, in the box it is given.
TEST_P(EveryScene, ShowsEachLabelWholeInItsBoxInEveryLanguage) {
  std::vector<std::string> misfits = contentcheck::LabelsOutOfTheirBoxes(GetParam());
  EXPECT_TRUE(misfits.empty()) << GetParam() << ":" << Joined(misfits);
}

TEST_P(EveryTemplate, ShowsEachLabelWholeInItsBoxInEveryLanguage) {
  std::vector<std::string> misfits = contentcheck::LabelsOutOfTheirBoxes(GetParam());
  EXPECT_TRUE(misfits.empty()) << GetParam() << ":" << Joined(misfits);
}

// A level scene writes the level its name ends in, under the key its panels
// count lost tries under: a slip would play another level, or ease another
// game after a loss.
TEST_P(EveryGameLevel, WritesItsOwnLevelUnderTheKeyItsPanelsEase) {
  const std::string& scene = GetParam();
  const int level = std::stoi(scene.substr(scene.rfind('_') + 1));
  bool looked = false;
  std::vector<std::string> problems =
      contentcheck::PlaySceneOn(scene, 0.5, {1280, 720}, [&](engine::Runtime& runtime) {
        looked = true;
        const auto choices = FoundInScene<Storybook::SceneLevelChoice>(runtime);
        const auto eases = FoundInScene<Storybook::Sc_LevelEase>(runtime);
        ASSERT_EQ(choices.size(), 1u);
        ASSERT_EQ(eases.size(), 1u);
        EXPECT_EQ(choices[0]->level, level);
        EXPECT_EQ(engine::Preferences::GetInt(choices[0]->levelKey(), 0), level);
        EXPECT_EQ(eases[0]->LevelKey, choices[0]->levelKey());
        EXPECT_TRUE(eases[0]->Vitoria && eases[0]->Derrota) << "both panels are wired";
      });
  EXPECT_TRUE(looked);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

std::string Readable(const testing::TestParamInfo<std::string>& info) {
  return contentcheck::TestNameOf(info.param);
}

INSTANTIATE_TEST_SUITE_P(Content, EveryScene,
                         testing::ValuesIn(contentcheck::BuildListOf(STORYBOOK_ASSETS_DIR)),
                         Readable);
INSTANTIATE_TEST_SUITE_P(Content, EveryGameLevel, testing::ValuesIn(GameLevelScenes()), Readable);
INSTANTIATE_TEST_SUITE_P(Content, EveryTemplate,
                         testing::ValuesIn(contentcheck::TemplatesOf(STORYBOOK_ASSETS_DIR)),
                         Readable);

// A level record naming a scene that is not in the build list left the child
// on the finished game: every scene the content names must exist.
TEST_F(ContentCheck, EverySceneTheContentNamesIsInTheBuildList) {
  std::vector<std::string> unknown = contentcheck::UnknownSceneNames(STORYBOOK_ASSETS_DIR);
  EXPECT_TRUE(unknown.empty()) << Joined(unknown);

  fs::path folder = testsupport::MakeTempFolder("storybook-broken-content");
  fs::create_directories(folder / "scenes");
  fs::create_directories(folder / "ScriptableObjects" / "BasketLevelConfig");
  std::ofstream(folder / "scenes" / "build.json") << R"({"scenes": ["Game", "Basquete_Book_4A"]})";
  std::ofstream(folder / "scenes" / "Game.json") << R"({"objects": [{"name": "Win",
    "components": [{"type": "Sc_CallScene", "SceneToCall": "Game"},
                   {"type": "SC_BackGround", "StartWith": [{"target": "Win", "call": "_LoadScene",
                                                            "arg": "Nowhere"}]}]}]})";
  std::ofstream(folder / "ScriptableObjects" / "BasketLevelConfig" / "Level9.json")
      << R"({"type": "SO_BasqueteLevelConfig", "_Level": 9, "_NameSceneToCall": "Basquete_Book_4"})";
  Mount(folder);
  unknown = contentcheck::UnknownSceneNames(folder);
  fs::remove_all(folder);
  EXPECT_EQ(unknown, (std::vector<std::string>{
                         "ScriptableObjects/BasketLevelConfig/Level9: Basquete_Book_4B",
                         "scenes/Game.json: Nowhere"}));
}

TEST_F(ContentCheck, ASceneNamingAMissingPictureIsCaught) {
  fs::path folder = testsupport::MakeTempFolder("storybook-broken-content");
  fs::create_directories(folder / "scenes");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read.
  std::ofstream(folder / "scenes" / "build.json") << R"({"scenes": ["Broken"]})";
  std::ofstream(folder / "scenes" / "Broken.json") << R"({"objects": [
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Poster", "rect": {"size": [200, 200]},
       "components": [{"type": "Image", "sprite": "pictures/not_drawn_yet"}]}]}]})";
  Mount(folder);
  ASSERT_EQ(contentcheck::BuildListOf(folder), std::vector<std::string>{"Broken"});

  std::vector<std::string> problems = contentcheck::PlayScene("Broken", 0.5);
  // Removed before the assertions below, since a failing ASSERT leaves the test at once.
  fs::remove_all(folder);
  ASSERT_FALSE(problems.empty());
  // An unrelated warning would also fill the list; finding the path ties it to the missing
  // picture.
  EXPECT_NE(Joined(problems).find("pictures/not_drawn_yet"), std::string::npos) << Joined(problems);
}

}  // namespace
