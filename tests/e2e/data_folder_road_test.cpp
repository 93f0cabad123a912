// Where the reader's choices live, as a reader meets it: without options the
// app keeps them in the user's own folder, so starting it from another
// folder keeps the language and leaves no "data" folder behind; a data
// folder that cannot be used is reported once and this run's choice holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/prefs/data_folder.h"
#include "tests/support/run_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const json kChooseEnglish = json::parse(R"js([
  {"frames": 2},
  {"expect": {"scene": "Inicio"}},
  {"wait": 0.7},
  {"tap": "CV_IdiomaPickScript/Escolha/Botoes/English"},
  {"waitUntil": {"scene": "StageSelect"}, "timeout": 2},
  {"wait": 0.3},
  {"expect": {"object": "Canvas/Titulo", "text": "Stories"}}
])js");

// A later launch goes straight to the stage list, in English.
const json kStraightToStagesInEnglish = json::parse(R"js([
  {"waitUntil": {"scene": "StageSelect"}, "timeout": 2},
  {"wait": 0.3},
  {"expect": {"object": "Canvas/Titulo", "text": "Stories"}}
])js");

class DataFolderRoadTest : public testing::Test {
 protected:
  void SetUp() override { root_ = testsupport::MakeTempFolder("storybook-data-road"); }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  testsupport::AppRun Play(const json& steps, const fs::path& from,
                           std::vector<std::string> args = {}) {
    fs::create_directories(from);
    fs::path script = root_ / ("script-" + std::to_string(runs_++) + ".json");
    std::ofstream(script) << json{{"steps", steps}}.dump();
    args.insert(args.end(), {"--headless", "--script", script.string(), "--screenshots",
                             (root_ / "shots").string()});
    testsupport::RunPlace place;
    place.workingDir = from;
    place.set = {"XDG_DATA_HOME=" + (root_ / "share").string(),
                 "HOME=" + (root_ / "home").string()};
    place.unset = {engine::DataFolder::kEnvironmentVariable};
    return testsupport::RunApp(STORYBOOK_BINARY, args, place);
  }
  fs::path root_;
  int runs_ = 0;
};

TEST_F(DataFolderRoadTest, LaunchesFromTwoFoldersShareTheUsersOwnFolder) {
  testsupport::AppRun first = Play(kChooseEnglish, root_ / "a");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  testsupport::AppRun second = Play(kStraightToStagesInEnglish, root_ / "b");
  ASSERT_EQ(second.exitCode, 0) << second.output;

  fs::path own =
      root_ / "share" / engine::DataFolder::kOrganisation / engine::DataFolder::kApplication;
  EXPECT_TRUE(fs::exists(own / "SysLanguage.dat"));
  EXPECT_FALSE(fs::exists(root_ / "a" / "data"));
  EXPECT_FALSE(fs::exists(root_ / "b" / "data"));
}

TEST_F(DataFolderRoadTest, AnUnusableFolderIsReportedOnceAndTheChosenLanguageHolds) {
  std::ofstream(root_ / "a-file") << "not a folder";
  json steps = kChooseEnglish;
  // The stage list and a book part later in the same run stay in English.
  steps.push_back({{"wait", 0.7}});
  steps.push_back({{"tap", "Canvas/Lista/StageEntry(Clone)"}});
  steps.push_back({{"waitUntil", {{"scene", "Basquete_Book_1"}}}, {"timeout", 2}});
  steps.push_back({{"wait", 0.8}});
  steps.push_back({{"key", "Escape"}});
  steps.push_back({{"waitUntil", {{"scene", "StageSelect"}}}, {"timeout", 3}});
  steps.push_back({{"wait", 0.3}});
  steps.push_back({{"expect", {{"object", "Canvas/Titulo"}, {"text", "Stories"}}}});
  testsupport::AppRun run =
      Play(steps, root_ / "a", {"--data-dir", (root_ / "a-file" / "data").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::size_t first = run.output.find("cannot be used");
  ASSERT_NE(first, std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("cannot be used", first + 1), std::string::npos) << run.output;
}

}  // namespace
