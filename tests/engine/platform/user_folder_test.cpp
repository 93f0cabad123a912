#include "engine/platform/sdl/user_folder.h"

#include <gtest/gtest.h>

#include "tests/engine/prefs/scratch_folder.h"
#include "tests/support/scoped_variable.h"

namespace engine {
namespace {

using storybook_test::ScopedVariable;
using storybook_test::ScratchFolder;

constexpr const char* kOrganisation = "Test Makers";
constexpr const char* kApplication = "Test Book";

TEST(PerUserFolderTest, TheFolderLiesUnderTheUsersDataHome) {
  ScratchFolder home;
  ScopedVariable userData("XDG_DATA_HOME", home.Path().c_str());
  EXPECT_EQ(PerUserFolder(kOrganisation, kApplication), home.Path() / kOrganisation / kApplication);
}

// Under the XDG rules an empty or relative XDG_DATA_HOME counts as unset: the
// saves go to the home folder's .local/share, never to the root or ./data.
TEST(PerUserFolderTest, AnEmptyOrRelativeDataHomeMeansTheHomeFoldersOwn) {
  ScratchFolder home;
  ScopedVariable homeFolder("HOME", home.Path().c_str());
  const std::filesystem::path own = home.Path() / ".local" / "share" / kOrganisation / kApplication;
  for (const char* dataHome : {"", "relative/data"}) {
    SCOPED_TRACE(dataHome);
    ScopedVariable userData("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(PerUserFolder(kOrganisation, kApplication), own);
  }
}

}  // namespace
}  // namespace engine
