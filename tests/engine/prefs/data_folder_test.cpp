#include "engine/prefs/data_folder.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/engine/prefs/scratch_folder.h"

namespace engine {
namespace {

using storybook_test::ScratchFolder;

// A variable of the test's own, so the real STORYBOOK_DATA_DIR of whoever runs
// the tests plays no part.
constexpr const char* kVariable = "STORYBOOK_TEST_DATA_DIR_OVERRIDE";

class ResolveDefaultTest : public ::testing::Test {
 protected:
  void TearDown() override { ::unsetenv(kVariable); }
};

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
