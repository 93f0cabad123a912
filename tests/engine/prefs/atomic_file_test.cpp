#include "engine/prefs/atomic_file.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/engine/prefs/scratch_folder.h"

namespace engine {
namespace {

using storybook_test::ListTree;
using storybook_test::ScratchFolder;
using storybook_test::WriteRaw;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }
  ScratchFolder scratch_;
};

TEST_F(AtomicFileTest, WritesReplacesAndLeavesOnlyTheTarget) {
  const auto file = scratch_.Path() / "a" / "b" / "save.dat";
  const std::string binary("\0\x01\xff\r\n tail", 10);

  ASSERT_TRUE(WriteFileAtomically(file, binary));
  EXPECT_EQ(ReadWholeFile(file), binary);

  ASSERT_TRUE(WriteFileAtomically(file, "short"));
  EXPECT_EQ(ReadWholeFile(file), "short");

  ASSERT_TRUE(WriteFileAtomically(file, ""));
  EXPECT_EQ(ReadWholeFile(file), "");

  EXPECT_EQ(ListTree(scratch_.Path()), (std::vector<std::string>{"a", "a/b", "a/b/save.dat"}));
  EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(AtomicFileTest, LargeContentIsWrittenAndReadWhole) {
  const auto file = scratch_.Path() / "big.bin";
  std::string big(3 * 1024 * 1024 + 17, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 % 251);
  ASSERT_TRUE(WriteFileAtomically(file, big));
  EXPECT_EQ(ReadWholeFile(file), big);
}

// A target that cannot be replaced must come out of a failed write exactly as
// it went in, with the failure logged and no temporary file left over.
TEST_F(AtomicFileTest, FailedWriteIsLoggedAndChangesNothing) {
  const auto blockingFile = scratch_.Path() / "not-a-folder";
  WriteRaw(blockingFile, "old");
  const auto occupiedFolder = scratch_.Path() / "occupied";
  std::filesystem::create_directories(occupiedFolder);
  WriteRaw(occupiedFolder / "inside", "kept");
  const auto before = ListTree(scratch_.Path());

  struct Case {
    const char* name;
    std::filesystem::path target;
  } cases[] = {
      {"parent is a file", blockingFile / "save.dat"},
      {"target is a folder", occupiedFolder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    EXPECT_FALSE(WriteFileAtomically(c.target, "new"));
    EXPECT_TRUE(Log::Contains("Could not write " + c.target.string()));
    EXPECT_EQ(ListTree(scratch_.Path()), before);
  }
  EXPECT_EQ(ReadWholeFile(blockingFile), "old");
  EXPECT_EQ(ReadWholeFile(occupiedFolder / "inside"), "kept");
}

TEST_F(AtomicFileTest, ReadWholeFileRefusesWhatIsNotAReadableFile) {
  EXPECT_EQ(ReadWholeFile(scratch_.Path() / "missing"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(scratch_.Path()), std::nullopt);
}

}  // namespace
}  // namespace engine
