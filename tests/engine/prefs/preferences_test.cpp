/*
 * Checks a store of integers kept in one JSON file, and the process-wide store built on it. Most
 * tests change a value through one PreferenceStore and read it through a second on the same path,
 * which proves that it reached the disk and not just memory. The Preferences tests also move the
 * shared data folder, so their fixture closes the shared store around each test to keep values
 * from crossing over.
 */
#include "engine/prefs/preferences.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/data_folder.h"
#include "tests/engine/prefs/scratch_folder.h"

namespace engine {
namespace {

using storybook_test::ListTree;
using storybook_test::ScratchFolder;
using storybook_test::WriteRaw;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  // The log is shared by the whole process, and some tests require it to be empty at the end.
  void SetUp() override { Log::Clear(); }
  ScratchFolder scratch_;
  // Must stay below scratch_, because members are initialised in the order they are declared. Only
  // the path is made here, so a test starts with no file unless it writes one.
  std::filesystem::path file_ = scratch_.Path() / "prefs.json";
};

TEST_F(PreferenceStoreTest, EveryChangeSurvivesReopening) {
  {
    PreferenceStore store(file_);
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.GetInt("volume"), 0);
    EXPECT_EQ(store.GetInt("volume", 7), 7);
    EXPECT_TRUE(store.SetInt("volume", 80));
    EXPECT_TRUE(store.SetInt("page", -3));
    EXPECT_TRUE(store.SetInt("gone", 1));
    EXPECT_TRUE(store.DeleteKey("gone"));
  }  // No explicit save: each call above already wrote the file.
  {
    PreferenceStore store(file_);
    EXPECT_EQ(store.GetInt("volume", 7), 80);
    EXPECT_EQ(store.GetInt("page"), -3);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_TRUE(store.SetInt("volume", std::numeric_limits<int>::min()));
  }
  EXPECT_EQ(PreferenceStore(file_).GetInt("volume"), std::numeric_limits<int>::min());

  // The temporary store is gone at the end of this statement, so the next one can learn of the
  // deletion only from the file.
  PreferenceStore(file_).DeleteAll();
  PreferenceStore emptied(file_);
  EXPECT_FALSE(emptied.HasKey("volume"));
  EXPECT_FALSE(emptied.HasKey("page"));
  // Opening a store that has no file yet is a normal start and logs nothing.
  EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(PreferenceStoreTest, FileIsAReadableJsonObjectOfIntegers) {
  PreferenceStore store(file_);
  store.SetInt("b", 2);
  store.SetInt("a", -1);
  const auto text = ReadWholeFile(file_).value();
  // Comparing parsed values leaves key order and spacing free.
  EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json({{"a", -1}, {"b", 2}}));
  // The first and last line breaks must be different ones, so there are at least two. With none,
  // both searches return npos and the check fails as well.
  EXPECT_NE(text.find('\n'), text.find_last_of('\n')) << "one line per key:\n" << text;
}

TEST_F(PreferenceStoreTest, HandWrittenFileIsRead) {
  // The two extremes of a 32-bit int must be accepted; the damaged cases below go one step past
  // each.
  WriteRaw(file_, R"({ "music": 1, "max": 2147483647, "min": -2147483648 })");
  PreferenceStore store(file_);
  EXPECT_EQ(store.GetInt("music"), 1);
  EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_TRUE(Log::Entries().empty());
}

// A damaged store must never be lost: it is moved aside byte for byte, later
// damage gets a new name rather than replacing the first, and the store goes
// on empty and writable.
TEST_F(PreferenceStoreTest, DamagedStoreIsKeptAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    // Some contents are not JSON at all, while others are valid JSON of the wrong shape or with a
    // number no int can hold. One bad entry condemns the whole file, which is moved aside instead
    // of being read in part.
    std::string content;
  } cases[] = {
      {"not JSON", "{\"volume\": 3"},
      {"empty file", ""},
      {"array", "[1, 2]"},
      {"string value", R"({"volume": "3"})"},
      {"fraction", R"({"volume": 1.5})"},
      {"boolean", R"({"volume": true})"},
      {"nested object", R"({"volume": {}})"},
      {"too large", R"({"volume": 2147483648})"},
      {"too small", R"({"volume": -2147483649})"},
      {"huge unsigned", R"({"volume": 18446744073709551615})"},
      {"not UTF-8", "{\"vol\xff\": 3}"},
      {"integer beyond any number type", "{\"volume\": 1" + std::string(400, '0') + "}"},
      {"exponent beyond a double", R"({"volume": 1e400})"},
      {"larger than a store can be",
       "{\"volume\": 3, \"pad\": \"" + std::string(PreferenceStore::kMaxFileBytes, ' ') + "\"}"},
  };
  // Counts along with the store's own numbering: the files set aside by earlier cases stay in the
  // folder, so the third case must produce .damaged-3.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++n;
    Log::Clear();
    WriteRaw(file_, c.content);

    // Opening alone moves the file aside; no read or write is needed to set it off.
    PreferenceStore store(file_);
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_TRUE(Log::Contains(file_.string()));

    auto aside = file_;
    // += adds to the file name itself, where /= would start a new path component:
    // prefs.json.damaged-1.
    aside += ".damaged-" + std::to_string(n);
    EXPECT_EQ(ReadWholeFile(aside), c.content);
    // The old path stays free until the next change writes a new file there.
    EXPECT_FALSE(std::filesystem::exists(file_));

    EXPECT_TRUE(store.SetInt("volume", 5));
    EXPECT_EQ(PreferenceStore(file_).GetInt("volume"), 5);
  }
  // One file set aside per case, plus the current prefs.json. A leftover temporary file would
  // raise the count.
  EXPECT_EQ(ListTree(scratch_.Path()).size(), std::size(cases) + 1);
}

TEST_F(PreferenceStoreTest, UnreadableStoreIsMovedAsideToo) {
  // A folder cannot be read as a file, so this reaches the read failure without relying on
  // permissions, which some users bypass.
  std::filesystem::create_directories(file_);  // A folder where the file should be.
  PreferenceStore store(file_);
  EXPECT_TRUE(Log::Contains(file_.string()));
  auto aside = file_;
  aside += ".damaged-1";
  // The folder itself is moved, which frees the path for the file written next.
  EXPECT_TRUE(std::filesystem::is_directory(aside));
  EXPECT_TRUE(store.SetInt("volume", 5));
  EXPECT_EQ(PreferenceStore(file_).GetInt("volume"), 5);
}

TEST_F(PreferenceStoreTest, KeyThatJsonCannotHoldIsRefused) {
  PreferenceStore store(file_);
  // A lone 0xFF byte is not valid UTF-8, and JSON text has to be.
  EXPECT_FALSE(store.SetInt("bad\xff", 1));
  EXPECT_FALSE(store.HasKey("bad\xff"));
  // The refused key must not linger in memory, where it could spoil this later write of the store.
  EXPECT_TRUE(store.SetInt("ok", 1));
  EXPECT_EQ(PreferenceStore(file_).GetInt("ok"), 1);
}

// A value set many times in a row (a slider drag) is written once, at the
// flush, and a closing store writes what is still waiting.
TEST_F(PreferenceStoreTest, ValuesSetLaterAreWrittenAtTheFlush) {
  PreferenceStore store(file_);
  for (int volume = 0; volume <= 40; ++volume) EXPECT_TRUE(store.SetIntLater("volume", volume));
  EXPECT_EQ(store.GetInt("volume"), 40);
  // Still no file after 41 calls, so none of them wrote; reads are answered from memory meanwhile.
  EXPECT_FALSE(std::filesystem::exists(file_));
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(PreferenceStore(file_).GetInt("volume"), 40);

  // A value set at once writes the waiting ones with it.
  store.SetIntLater("volume", 41);
  store.SetInt("page", 2);
  EXPECT_EQ(PreferenceStore(file_).GetInt("volume"), 41);
}

// The shared store follows the data folder until a folder is opened on
// purpose, so a new data folder never sees the old folder's values.
class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Closing comes first, so the shared store is done with the previous folder before the new one
    // is set.
    Preferences::Close();
    DataFolder::SetPath(first_.Path());
  }
  // Runs before the scratch folders are destroyed, so waiting values are written while their
  // folder still exists.
  void TearDown() override { Preferences::Close(); }
  ScratchFolder first_;
  ScratchFolder second_;
};

TEST_F(PreferencesTest, FirstUseOpensTheDataFolderStore) {
  EXPECT_TRUE(Preferences::SetInt("page", 4));
  EXPECT_EQ(PreferenceStore(first_.Path() / "preferences.json").GetInt("page"), 4);

  Preferences::Close();
  // Using the shared store after Close opens it again from the file.
  EXPECT_TRUE(Preferences::HasKey("page"));
  EXPECT_EQ(Preferences::GetInt("page"), 4);
  EXPECT_TRUE(Preferences::DeleteKey("page"));
  EXPECT_FALSE(PreferenceStore(first_.Path() / "preferences.json").HasKey("page"));
}

TEST_F(PreferencesTest, WaitingValuesAreWrittenWhenTheStoreIsClosedOrLeft) {
  Preferences::SetIntLater("Musica", 30);
  Preferences::Close();
  EXPECT_EQ(PreferenceStore(first_.Path() / "preferences.json").GetInt("Musica"), 30);

  Preferences::SetIntLater("Musica", 31);
  DataFolder::SetPath(second_.Path());
  // The fallback of -1 shows that the waiting 31 did not travel to the new folder. This read comes
  // before the check of the old file, so the test leaves open whether SetPath or the next use
  // writes it.
  EXPECT_EQ(Preferences::GetInt("Musica", -1), -1);
  EXPECT_EQ(PreferenceStore(first_.Path() / "preferences.json").GetInt("Musica"), 31);
}

TEST_F(PreferencesTest, FollowsTheDataFolderUnlessOpenedExplicitly) {
  Preferences::SetInt("page", 4);
  DataFolder::SetPath(second_.Path());
  EXPECT_FALSE(Preferences::HasKey("page"));
  Preferences::SetInt("page", 9);
  EXPECT_EQ(PreferenceStore(second_.Path() / "preferences.json").GetInt("page"), 9);

  // From here the store is tied to this folder, where the 4 from the start of the test was saved.
  Preferences::Open(first_.Path());
  DataFolder::SetPath(second_.Path() / "elsewhere");
  EXPECT_EQ(Preferences::GetInt("page"), 4);
  EXPECT_TRUE(Preferences::DeleteAll());
  EXPECT_FALSE(PreferenceStore(first_.Path() / "preferences.json").HasKey("page"));
  // DeleteAll must act on the opened store only and leave no file in the folder that was set
  // later.
  EXPECT_FALSE(std::filesystem::exists(second_.Path() / "elsewhere" / "preferences.json"));
}

}  // namespace
}  // namespace engine
