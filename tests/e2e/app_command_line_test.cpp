// The executable as a user or a script meets it: exit status and messages.
#include <gtest/gtest.h>

#include "tests/support/run_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

class AppCommandLineTest : public testing::Test {
 protected:
  void SetUp() override { data_ = testsupport::MakeTempFolder("storybook-cli"); }
  void TearDown() override { std::filesystem::remove_all(data_); }
  testsupport::AppRun Run(std::vector<std::string> args) {
    // Goes after the test's own arguments, so that each run is windowless and keeps its data in
    // the temporary folder.
    args.insert(args.end(), {"--headless", "--data-dir", data_.string()});
    return testsupport::RunApp(STORYBOOK_BINARY, args);
  }
  std::filesystem::path data_;
};

TEST_F(AppCommandLineTest, AnUnknownSceneEndsWithAReasonAndAFailureStatus) {
  testsupport::AppRun run = Run({"--scene", "NoSuchScene", "--frames", "3"});
  // Status 1 means the scene could not be started; wrong options end with 2, so a script can tell
  // the two apart.
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("NoSuchScene"), std::string::npos) << run.output;
}

TEST_F(AppCommandLineTest, TheFirstSceneRunsItsFramesAndExitsCleanly) {
  testsupport::AppRun run = Run({"--frames", "30", "--seed", "7"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(AppCommandLineTest, WrongOptionsPrintTheUsage) {
  testsupport::AppRun run = Run({"--frames", "many"});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  // The test never passes --script, so finding it in the output shows that the list of options was
  // printed and not just the rejected argument.
  EXPECT_NE(run.output.find("--script"), std::string::npos) << run.output;
}

}  // namespace
