// Single behaviours of the book and the stage list, each played by its own
// script (assets/scripts/book_*.json, settings_*.json, written by
// tools/story/build_feature_scripts.py): a tap turns a finished spread and
// the corner lifts once after a rest, an empty left text unlocks the spread,
// a laid-back page keeps the button its text showed, a stray tap does not
// decide, and the settings behind the grown-ups' door change a volume and
// the language, which a later launch keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/scripted_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

struct Feature {
  const char* script;
  const char* scene;  // where the script starts (also named in the script)
};

class BookFeaturesTest : public testing::TestWithParam<Feature> {
 protected:
  void SetUp() override {
    data_ = testsupport::MakeTempFolder("storybook-features-data");
    shots_ = testsupport::MakeTempFolder("storybook-features-shots");
  }
  void TearDown() override {
    fs::remove_all(data_);
    fs::remove_all(shots_);
  }
  testsupport::AppRun Play(const std::string& script, const std::string& scene) {
    return e2e::PlayScript(script, data_, shots_, {"--scene", scene, "--seed", "3"});
  }
  fs::path data_;
  fs::path shots_;
};

TEST_P(BookFeaturesTest, TheScriptHoldsEveryExpectation) {
  testsupport::AppRun run = Play(std::string(GetParam().script) + ".json", GetParam().scene);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Book, BookFeaturesTest,
                         testing::Values(Feature{"book_tap_turns", "Basquete_Book_1"},
                                         Feature{"book_empty_left_text", "Book_Texts_Demo"},
                                         Feature{"book_lay_back_button", "Book_Texts_Demo"},
                                         Feature{"book_stray_tap", "Basquete_Book_1"}),
                         [](const testing::TestParamInfo<Feature>& param) {
                           return std::string(param.param.script);
                         });

TEST_F(BookFeaturesTest, TheSettingsChangeAVolumeAndTheLanguageAndALaterLaunchKeepsThem) {
  testsupport::AppRun set = Play("settings_panel.json", "StageSelect");
  ASSERT_EQ(set.exitCode, 0) << set.output;
  for (const char* shot : {"settings_door", "settings_panel", "settings_panel_en"})
    EXPECT_TRUE(fs::exists(shots_ / (std::string(shot) + ".png"))) << shot;
  testsupport::AppRun later = e2e::PlayScriptOnWhatIsSaved("settings_kept.json", data_, shots_);
  EXPECT_EQ(later.exitCode, 0) << later.output;
}

}  // namespace
