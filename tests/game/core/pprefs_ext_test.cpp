/*
 * Checks, against a preferences file in a scratch folder, that reading an integer with a default
 * stores that default when the key is missing and leaves a stored value alone.
 */
#include "game/core/pprefs_ext.h"

#include <gtest/gtest.h>

#include "engine/prefs/data_folder.h"
#include "engine/prefs/preferences.h"
#include "tests/engine/prefs/scratch_folder.h"

namespace Extensions {
namespace {

class PPrefsExtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Closed before the folder changes, so values held from an earlier test do not carry over.
    engine::Preferences::Close();
    ASSERT_TRUE(engine::DataFolder::SetPath(scratch_.Path()));
  }
  void TearDown() override { engine::Preferences::Close(); }
  storybook_test::ScratchFolder scratch_;
};

TEST_F(PPrefsExtTest, MissingKeyStoresTheDefault) {
  EXPECT_EQ(_PPrefsExt::_HasntKeyGetDefault("Volume", 70), 70);
  // The fallback -1 differs from 70, so only a stored value passes.
  EXPECT_EQ(engine::Preferences::GetInt("Volume", -1), 70);

  engine::Preferences::Close();  // The default reached the file, not just memory.
  EXPECT_EQ(engine::Preferences::GetInt("Volume", -1), 70);
  EXPECT_EQ(_PPrefsExt::_HasntKeyGetDefault("Volume", 10), 70);
}

TEST_F(PPrefsExtTest, StoredValueWinsOverTheDefault) {
  engine::Preferences::SetInt("Volume", 0);  // Zero is a value, not "missing".
  EXPECT_EQ(_PPrefsExt::_HasntKeyGetDefault("Volume", 70), 0);
  EXPECT_EQ(engine::Preferences::GetInt("Volume", -1), 0);
}

}  // namespace
}  // namespace Extensions
