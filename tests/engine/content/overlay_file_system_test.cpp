// Files held in memory over a folder on disk: they are read instead of the
// disk's, and listed with the disk's files of their folder.
#include <gtest/gtest.h>

#include "engine/content/file_system.h"
#include "tests/engine/prefs/scratch_folder.h"

namespace {

using storybook_test::ScratchFolder;
using storybook_test::WriteRaw;

TEST(OverlayFileSystemTest, MemoryFilesReplaceAndJoinTheDisksOwn) {
  ScratchFolder scratch;
  std::filesystem::create_directories(scratch.Path() / "scenes");
  WriteRaw(scratch.Path() / "scenes" / "a.json", "disk a");
  WriteRaw(scratch.Path() / "scenes" / "b.json", "disk b");
  engine::OverlayFileSystem files(scratch.Path());
  files.Set("scenes/b.json", "memory b");
  files.Set("scenes/c.json", "memory c");
  files.Set("scenes/deeper/d.json", "memory d");

  EXPECT_EQ(files.Read("scenes/a.json"), "disk a");
  EXPECT_EQ(files.Read("scenes/b.json"), "memory b");
  EXPECT_EQ(files.Read("scenes/c.json"), "memory c");
  EXPECT_FALSE(files.Read("scenes/e.json"));
  EXPECT_TRUE(files.Exists("scenes/c.json"));
  EXPECT_FALSE(files.Exists("scenes/e.json"));
  EXPECT_EQ(files.List("scenes"), (std::vector<std::string>{"a.json", "b.json", "c.json"}));
  EXPECT_EQ(files.List("scenes/deeper"), (std::vector<std::string>{"d.json"}));
}

}  // namespace
