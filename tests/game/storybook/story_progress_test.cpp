/*
 * Checks that the place, decision total and ending of each story survive from one run to the next,
 * and that a damaged file counts as no progress. Each test works in a scratch data folder, and
 * RunReset::RunAll plays the part of a new run by making the next question read the file again.
 * Progress is written through Reached and Finished and read back with Of, which is empty for a
 * story without any.
 */
#include "game/storybook/story_progress.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/core/run_reset.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/data_folder.h"
#include "tests/engine/prefs/scratch_folder.h"

namespace Storybook {
namespace {

using engine::Log;
using storybook_test::ScratchFolder;
using storybook_test::WriteRaw;

class StoryProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    UseFolder("data");
  }
  // A data folder of its own, read afresh (as a new run would).
  void UseFolder(const std::string& name) {
    // A fresh name gives an empty folder, so nothing saved under an earlier name can be read.
    data_ = scratch_.Path() / name;
    ASSERT_TRUE(engine::DataFolder::SetPath(data_));
    engine::RunReset::RunAll();
  }
  [[nodiscard]] std::filesystem::path File() const { return data_ / StoryProgress::kFileName; }

  ScratchFolder scratch_;
  std::filesystem::path data_;
};

TEST_F(StoryProgressTest, EachStoryKeepsItsOwnPlaceAndTotalAcrossRuns) {
  // The story is taken from the scene's name, so only "Basquete" is stored here, and the total may
  // be negative, as in the next call.
  StoryProgress::Reached("Basquete_Book_2", 2);
  StoryProgress::Reached("Runner_Book_1", -1);
  StoryProgress::Reached("StageSelect", 5);  // not a story's scene
  StoryProgress::Finished("Dazodoruz");

  engine::RunReset::RunAll();  // the next run reads the file
  ASSERT_TRUE(StoryProgress::Of("Basquete"));
  EXPECT_EQ(StoryProgress::Of("Basquete")->scene, "Basquete_Book_2");
  EXPECT_EQ(StoryProgress::Of("Basquete")->decisions, 2);
  EXPECT_EQ(StoryProgress::Of("Runner")->decisions, -1);
  EXPECT_FALSE(StoryProgress::Of("StageSelect"));
  EXPECT_TRUE(StoryProgress::Of("Dazodoruz")->finished);
  // Finishing a story that never reached a scene leaves its place empty.
  EXPECT_EQ(StoryProgress::Of("Dazodoruz")->scene, "");

  // Reading it again after the ending keeps the mark and a new place.
  StoryProgress::Reached("Dazodoruz_Game_1", 0);
  EXPECT_TRUE(StoryProgress::Of("Dazodoruz")->finished);
  EXPECT_EQ(StoryProgress::Of("Dazodoruz")->scene, "Dazodoruz_Game_1");
}

TEST_F(StoryProgressTest, StoryOfTakesTheTextBeforeBookOrGame) {
  // The story is what stands before "_Book_" or "_Game_". "Book_Demo" lacks the leading
  // underscore, "_Book_1" has nothing before it, and a name with a slash is refused; these give an
  // empty string.
  const std::pair<const char*, const char*> cases[] = {{"Basquete_Book_4A", "Basquete"},
                                                       {"Runner_Game_3", "Runner"},
                                                       {"Book_Demo", ""},
                                                       {"StageSelect", ""},
                                                       {"_Book_1", ""},
                                                       {"a/b_Book_1", ""}};
  for (const auto& [scene, story] : cases) EXPECT_EQ(StoryProgress::StoryOf(scene), story) << scene;
}

TEST_F(StoryProgressTest, ADamagedFileIsNoProgressWithOneMessageAndIsReplacedByTheNextSave) {
  // Beyond broken JSON, these have the wrong shape or type, a scene name that is a path, and a
  // number far too large for an int.
  const char* damaged[] = {
      "not json",
      R"({"stories": []})",
      R"({"stories": {"Basquete": {"scene": 7, "decisions": 0, "finished": false}}})",
      R"({"stories": {"Basquete": {"scene": "../x", "decisions": 0, "finished": false}}})",
      R"({"stories": {"Basquete": {"scene": "Basquete_Book_2", "decisions": 1e40, "finished": false}}})",
  };
  int n = 0;
  for (const char* text : damaged) {
    UseFolder("damaged" + std::to_string(n++));
    // Written after the reset and still seen, because the file is read at the first question. The
    // second question finds it already judged, hence a single message.
    WriteRaw(File(), text);
    Log::Clear();
    EXPECT_FALSE(StoryProgress::Of("Basquete")) << text;
    EXPECT_FALSE(StoryProgress::Of("Runner")) << text;
    EXPECT_EQ(Log::Count("Progresso das histórias danificado"), 1) << text;
  }
  // The folder of the last damaged file is still in use, so this save has to replace that file.
  StoryProgress::Reached("Basquete_Game_1", 1);
  engine::RunReset::RunAll();
  EXPECT_EQ(StoryProgress::Of("Basquete")->scene, "Basquete_Game_1");

  UseFolder("huge");
  // One byte over the limit. Blanks alone are no JSON either, so the message about size shows
  // which check refused the file.
  WriteRaw(File(), std::string(StoryProgress::kMaxBytes + 1, ' '));
  EXPECT_FALSE(StoryProgress::Of("Basquete"));
  EXPECT_TRUE(Log::Contains("grande demais"));
}

}  // namespace
}  // namespace Storybook
