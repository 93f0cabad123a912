/*
 * Checks how the data folder is chosen and then opened. The choice falls from the command line to
 * the environment variable, the platform's folder and last "data" under the current folder, while
 * opening creates the folder, sweeps it and falls back to a temporary one. The opened folder is
 * state shared by the process, so a test that reads it back calls SetPath first.
 */
#include "engine/prefs/data_folder.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/prefs/scratch_folder.h"
#include "tests/support/scoped_variable.h"

namespace engine {
namespace {

using storybook_test::ScopedVariable;
using storybook_test::ScratchFolder;

// A variable of the test's own, so the real STORYBOOK_DATA_DIR of whoever runs
// the tests plays no part.
constexpr const char* kVariable = "STORYBOOK_TEST_DATA_DIR_OVERRIDE";

class ResolveDefaultTest : public ::testing::Test {
 protected:
  // The environment belongs to the process, so a value left set would reach later tests.
  void TearDown() override { ::unsetenv(kVariable); }
};

// An empty path or an empty variable counts as not given, and the next source is tried.
TEST_F(ResolveDefaultTest, CommandLineThenEnvironmentThenPlatform) {
  struct Case {
    const char* name;
    std::optional<std::filesystem::path> commandLine;
    const char* environment;  // nullptr: unset
    std::filesystem::path platform;
    std::filesystem::path expected;
  } cases[] = {
      {"all given", "/cmd", "/env", "/platform", "/cmd"},
      {"no command line", std::nullopt, "/env", "/platform", "/env"},
      {"empty command line", std::filesystem::path(), "/env", "/platform", "/env"},
      {"only platform", std::nullopt, nullptr, "/platform", "/platform"},
      {"empty environment", std::nullopt, "", "/platform", "/platform"},
      {"nothing", std::nullopt, nullptr, {}, std::filesystem::current_path() / "data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case sets or clears the variable itself; otherwise "only platform" would still see the
    // "/env" of the case before it.
    if (c.environment) {
      ::setenv(kVariable, c.environment, 1);
    } else {
      ::unsetenv(kVariable);
    }
    EXPECT_EQ(DataFolder::ResolveDefault(c.commandLine, kVariable, c.platform), c.expected);
  }
}

TEST(DataFolderTest, SetPathCreatesTheFolderAndPathReturnsIt) {
  ScratchFolder scratch;
  const auto folder = scratch.Path() / "nested" / "data";
  ASSERT_TRUE(DataFolder::SetPath(folder));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(DataFolder::Path(), folder);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(DataFolderTest, ThePlatformsFolderIsAskedForOnlyWhenNoOptionNamesOne) {
  // Counts the calls to the platform function: the first Resolve raises it to 1, and it stays
  // there because the later calls find an answer earlier or pass no function.
  int asked = 0;
  const DataFolder::PlatformFolder platform = [&asked] {
    ++asked;
    return std::filesystem::path("/platform");
  };
  {
    ScopedVariable unset(DataFolder::kEnvironmentVariable, nullptr);
    EXPECT_EQ(DataFolder::Resolve(std::nullopt, platform), "/platform");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(DataFolder::Resolve(std::filesystem::path("/cmd"), platform), "/cmd");
    EXPECT_EQ(DataFolder::Resolve(std::nullopt), std::filesystem::current_path() / "data");
  }
  // The block above has ended, so the two scoped settings of the same variable never overlap.
  ScopedVariable set(DataFolder::kEnvironmentVariable, "/env");
  EXPECT_EQ(DataFolder::Resolve(std::nullopt, platform), "/env");
  EXPECT_EQ(DataFolder::Resolve(std::filesystem::path("/cmd"), platform), "/cmd");
  EXPECT_EQ(asked, 1);
}

TEST(DataFolderTest, AnUnusableFolderIsReportedOnceAndTheRunSavesInATemporaryOne) {
  ScratchFolder scratch;
  // A regular file in the middle of the path stops the folder from being created even for root,
  // whom permission bits would not hold back.
  storybook_test::WriteRaw(scratch.Path() / "a-file", "not a folder");
  Log::Clear();
  const auto unusable = scratch.Path() / "a-file" / "data";
  EXPECT_FALSE(DataFolder::SetPath(unusable));
  EXPECT_EQ(Log::Count("cannot be used"), 1);
  EXPECT_TRUE(DataFolder::InTemporaryFolder());
  std::filesystem::path stand_in = DataFolder::Path();
  EXPECT_NE(stand_in, unusable);
  EXPECT_FALSE(DataFolder::ProblemWith(stand_in)) << stand_in;

  // A later usable folder ends the temporary state, so the fallback does not stick for the rest of
  // the run.
  ASSERT_TRUE(DataFolder::SetPath(scratch.Path() / "good"));
  EXPECT_FALSE(DataFolder::InTemporaryFolder());
  EXPECT_EQ(DataFolder::Path(), scratch.Path() / "good");
}

TEST(DataFolderTest, OpeningAFolderRemovesTheLeftoversOfCutShortSaves) {
  ScratchFolder scratch;
  // Pid 0 never writes: the file is as stale as one from a dead process.
  storybook_test::WriteRaw(scratch.Path() / "SysLanguage.dat.tmp-0-0-0", "half");
  // A write check a crash left behind goes too; names merely like one stay.
  storybook_test::WriteRaw(scratch.Path() / ".write-check-0", "");
  storybook_test::WriteRaw(scratch.Path() / ".write-check-notes", "mine");
  ASSERT_TRUE(DataFolder::SetPath(scratch.Path()));
  // The exact list also shows that SetPath leaves no check file of its own behind.
  EXPECT_EQ(storybook_test::ListTree(scratch.Path()),
            std::vector<std::string>{".write-check-notes"});
}

}  // namespace
}  // namespace engine
