/*
 * Runs the atomic write, the whole-file read and the sweep of leftover temporary files against a
 * real scratch folder, comparing the bytes read back and the names left on disk. The log and the
 * after-write hook are shared by the whole process, so the fixture empties the log before each
 * test and the test that sets the hook takes it off again. The sweep is tested on files planted by
 * hand, whose names carry the pid of their supposed writer.
 */
#include "engine/prefs/atomic_file.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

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
  // The length is passed because the first byte is a NUL, where a plain C string would end.
  const std::string binary("\0\x01\xff\r\n tail", 10);

  ASSERT_TRUE(WriteFileAtomically(file, binary));
  EXPECT_EQ(ReadWholeFile(file), binary);

  // Five bytes replace ten, so a write over the old file without truncation would leave a tail.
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
  // The pattern repeats every 251 bytes, a prime, so blocks of a power-of-two size that were lost
  // or swapped would not match.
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
  // The tree compares names only, so the old contents are checked separately.
  EXPECT_EQ(ReadWholeFile(blockingFile), "old");
  EXPECT_EQ(ReadWholeFile(occupiedFolder / "inside"), "kept");
}

TEST_F(AtomicFileTest, TheAfterWriteHookRunsOnceTheNewBytesAreInPlaceAndOnlyThen) {
  const auto file = scratch_.Path() / "save.dat";
  // Optional entries let a hook that ran before the file existed show up as nullopt.
  std::vector<std::optional<std::string>> seen;
  SetAfterWrite([&] { seen.push_back(ReadWholeFile(file)); });
  EXPECT_TRUE(WriteFileAtomically(file, "first"));
  EXPECT_FALSE(WriteFileAtomically(scratch_.Path(), "a folder is no file"));
  EXPECT_TRUE(WriteFileAtomically(file, "second"));
  // The hook holds references to this test's locals and must not outlive them; the checks above
  // are EXPECTs, so a failed one still reaches this line.
  SetAfterWrite(nullptr);
  EXPECT_TRUE(WriteFileAtomically(file, "third"));
  EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{"first", "second"}));
}

TEST_F(AtomicFileTest, ReadWholeFileRefusesWhatIsNotAReadableFile) {
  EXPECT_EQ(ReadWholeFile(scratch_.Path() / "missing"), std::nullopt);
  EXPECT_EQ(ReadWholeFile(scratch_.Path()), std::nullopt);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The pid of a process that has ended (and been reaped).
long EndedProcess() {
  pid_t child = ::fork();
  // _exit skips the exit handlers and stream buffers the child inherited from the test program.
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST_F(AtomicFileTest, TemporaryFilesOfCutShortWritesAreRemovedOthersStay) {
  const auto& folder = scratch_.Path();
  const std::string dead = std::to_string(EndedProcess());
  const std::string self = std::to_string(::getpid());
  const struct {
    std::string name;
    bool old;
    bool stays;
  } files[] = {
      {"SysLanguage.dat.tmp-" + dead + "-0-0", false, false},
      {"preferences.json.tmp-" + self + "-4-1", false, true},  // a writer still at work
      {"preferences.json.tmp-" + self + "-2-0", true, false},  // far too old to be at work
      {"SysLanguage.dat", true, true},
      {"notes.tmp-draft", false, true},
      {"PlayerData.dat.tmp-" + dead + "-1-0.keep", false, true},
  };
  for (const auto& f : files) {
    WriteRaw(folder / f.name, "x");
    if (f.old)
      std::filesystem::last_write_time(
          folder / f.name, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
  }
  // The two are the fresh file of the dead process, removed for its pid, and this process's own
  // five-minute-old one, removed for its age. The old SysLanguage.dat stays because age counts
  // only for names of the temporary form, which the .keep suffix breaks too.
  EXPECT_EQ(RemoveStaleTemporaryFiles(folder), 2);
  for (const auto& f : files)
    EXPECT_EQ(std::filesystem::exists(folder / f.name), f.stays) << f.name;
  EXPECT_EQ(RemoveStaleTemporaryFiles(folder / "missing"), 0);
}

}  // namespace
}  // namespace engine
