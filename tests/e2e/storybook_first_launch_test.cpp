// The start-up road as a reader meets it: the language choice on a first
// launch, the stage list in the chosen language, and a later launch that goes
// straight to the list.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/scripted_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

class FirstLaunchTest : public testing::Test {
 protected:
  void SetUp() override {
    data_ = testsupport::MakeTempFolder("storybook-first-launch-data");
    shots_ = testsupport::MakeTempFolder("storybook-first-launch-shots");
  }
  void TearDown() override {
    fs::remove_all(data_);
    fs::remove_all(shots_);
  }
  testsupport::AppRun Play(const std::string& script) {
    return e2e::PlayScript(script, data_, shots_, {"--seed", "1"});
  }
  fs::path data_;
  fs::path shots_;
};

TEST_F(FirstLaunchTest, TheChoiceIsShownOnceAndTheListOpensInTheChosenLanguage) {
  testsupport::AppRun first = Play("first_launch.json");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(fs::exists(data_ / "SysLanguage.dat")) << "the choice was not saved";

  // The black cover must be gone when the choice shows: a mostly bright screen.
  double choice = e2e::MeanBrightness(shots_ / "first_launch_languages.png");
  ASSERT_GE(choice, 0) << "no picture of the language choice";
  EXPECT_GT(choice, 0.45) << "the language choice is still covered";
  EXPECT_TRUE(fs::exists(shots_ / "first_launch_stage_list.png"));

  testsupport::AppRun again =
      e2e::PlayScriptOnWhatIsSaved("first_launch_again.json", data_, shots_);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  double list = e2e::MeanBrightness(shots_ / "second_launch_stage_list.png");
  ASSERT_GE(list, 0) << "no picture of the stage list on the second launch";
  EXPECT_GT(list, 0.45) << again.output;
}

TEST_F(FirstLaunchTest, WithoutASavedLanguageTheListIsNotReachedWithoutAChoice) {
  // The second-launch script expects the list at once: on an empty data
  // folder (without the saved language it starts from) it must fail, since
  // the choice comes first.
  testsupport::AppRun run = e2e::PlayScriptOnWhatIsSaved("first_launch_again.json", data_, shots_);
  EXPECT_NE(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("StageSelect"), std::string::npos) << run.output;
}

}  // namespace
