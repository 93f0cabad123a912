// The executable as a user or a script meets it: exit status and messages.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/e2e/scripted_app.h"
#include "tests/support/run_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

// Starts the built executable headless with varying options and checks its exit status and printed
// text. Every test gets its own temporary data folder, which Run appends to the test's own
// options, so nothing saved by one test reaches another. The expected statuses keep the outcomes
// apart: 0 for a run that ended well, 1 for a scene that could not be found, 2 for options that
// were refused.
class AppCommandLineTest : public testing::Test {
 protected:
  void SetUp() override { data_ = testsupport::MakeTempFolder("storybook-cli"); }
  void TearDown() override { std::filesystem::remove_all(data_); }
  testsupport::AppRun Run(std::vector<std::string> args) {
    args.insert(args.end(), {"--headless", "--data-dir", data_.string()});
    return testsupport::RunApp(STORYBOOK_BINARY, args);
  }
  std::filesystem::path data_;
};

TEST_F(AppCommandLineTest, AnUnknownSceneEndsWithAReasonAndAFailureStatus) {
  testsupport::AppRun run = Run({"--scene", "NoSuchScene", "--frames", "3"});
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
  EXPECT_NE(run.output.find("--script"), std::string::npos) << run.output;
}

TEST_F(AppCommandLineTest, SizeSetsTheHeadlessFrameAndRefusesWhatIsNoSize) {
  // The screenshot step names its picture "frame" and --screenshots points at the data folder, so
  // the picture is read back below as frame.png beside the script.
  std::filesystem::path script = data_ / "look.json";
  std::ofstream(script) << R"({"steps": [{"frames": 2}, {"screenshot": "frame"}]})";
  testsupport::AppRun run =
      Run({"--size", "1024x768", "--script", script.string(), "--screenshots", data_.string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  e2e::Surface frame = e2e::LoadRgba(data_ / "frame.png");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->w, 1024);
  EXPECT_EQ(frame->h, 768);

  // Each text breaks the form in its own way: no height, an empty side, a zero width, a word, a
  // third number, and a width of 20000, which is well formed but still refused.
  for (const char* wrong : {"1024", "1024x", "x768", "0x600", "wide", "1024x768x2", "20000x600"}) {
    testsupport::AppRun refused = Run({"--size", wrong, "--frames", "1"});
    EXPECT_EQ(refused.exitCode, 2) << wrong << ": " << refused.output;
    EXPECT_NE(refused.output.find("--size needs"), std::string::npos) << wrong;
  }
}

TEST_F(AppCommandLineTest, TheModelledChildPlaysAGameLevelAndSaysHowItWent) {
  testsupport::AppRun run = Run({"--scene", "Runner_Game_1", "--seed", "1", "--child", "1"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("storybook: the child "), std::string::npos) << run.output;

  // The scene exists, yet a book part cannot be combined with --child, so this counts as a wrong
  // option (2) and not as a failed scene (1).
  testsupport::AppRun book = Run({"--scene", "Runner_Book_1", "--child", "1"});
  EXPECT_EQ(book.exitCode, 2) << book.output;
  EXPECT_NE(book.output.find("only the game levels"), std::string::npos) << book.output;
  // 0 and 101 are refused as numbers and "many" as a word, while the 1 used above is accepted.
  for (const char* wrong : {"0", "many", "101"}) {
    testsupport::AppRun refused = Run({"--scene", "Runner_Game_1", "--child", wrong});
    EXPECT_EQ(refused.exitCode, 2) << wrong << ": " << refused.output;
  }
}

}  // namespace
