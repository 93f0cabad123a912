// Every content script passes alone, from a fresh data folder: what it needs
// saved (the language, preferences, the runner's leaves, a story's progress)
// it states itself, so no script depends on another having been played first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/scripted_app.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ContentScripts() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(STORYBOOK_ASSETS_DIR) / "scripts"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class EveryScript : public e2e::ScriptedGameTest, public testing::WithParamInterface<std::string> {
 protected:
  EveryScript() : ScriptedGameTest("alone") {}
};

TEST_P(EveryScript, PassesAloneFromAFreshDataFolder) {
  const testsupport::AppRun run = Play(GetParam());
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Content, EveryScript, testing::ValuesIn(ContentScripts()),
                         [](const testing::TestParamInfo<std::string>& script) {
                           std::string name = script.param.substr(0, script.param.size() - 5);
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

// A saved state that cannot be what the app saves stops the script before
// anything is written, with the part that is wrong.
TEST_F(EveryScript, AMalformedSavedStateIsRefusedBeforeAnythingIsWritten) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"language": "Klingon"})", "\"language\" is"},
      {R"({"preferences": {"Musica": 1e40}})", "preference \"Musica\""},
      {R"({"leaves": -3})", "\"leaves\""},
      {R"({"stories": {"Basquete": {"scene": "Runner_Book_1", "decisions": 0, "finished": false}}})",
       "story \"Basquete\""},
      {R"({"language": "English", "colour": 1})", "no part \"colour\""},
  };
  for (const auto& [saved, message] : cases) {
    const fs::path script = shots_ / "saved.json";
    std::ofstream(script) << R"({"scene": "StageSelect", "seed": 1, "saved": )" << saved
                          << R"(, "steps": [{"frames": 1}]})";
    const testsupport::AppRun run = testsupport::RunApp(
        STORYBOOK_BINARY,
        {"--headless", "--script", script.string(), "--data-dir", data_.string()});
    EXPECT_EQ(run.exitCode, 3) << saved;
    EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(data_ / "SysLanguage.dat")) << saved;
  }
}

}  // namespace
