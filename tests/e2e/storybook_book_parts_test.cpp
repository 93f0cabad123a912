// Every book part after the basketball story's first, read alone from its own
// scene in each language: typed texts, page turns, the decision and its total,
// and the button on the last page (a game scene, or "The End" and the way back
// to the stories). The scripts (assets/scripts/<part>_<lang>.json, written by
// tools/story/build_scripts.py) hold the steps and the expectations; the
// language is saved first by choose_language_<lang>.json in the same folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e/scripted_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

const char* const kParts[] = {
    "Basquete_Book_2",  "Basquete_Book_3",  "Basquete_Book_4A", "Basquete_Book_4B",
    "Runner_Book_1",    "Runner_Book_2",    "Runner_Book_3",    "Runner_Book_4",
    "Veduvad_Book_1",   "Veduvad_Book_2",   "Veduvad_Book_3",   "Veduvad_Book_4",
    "Dazodoruz_Book_1", "Dazodoruz_Book_2", "Dazodoruz_Book_3", "Dazodoruz_Book_4"};
const char* const kLanguages[] = {"pt", "en", "es"};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

class BookPartsTest : public testing::Test {
 protected:
  void SetUp() override {
    data_ = testsupport::MakeTempFolder("storybook-parts-data");
    shots_ = testsupport::MakeTempFolder("storybook-parts-shots");
  }
  void TearDown() override {
    fs::remove_all(data_);
    fs::remove_all(shots_);
  }
  testsupport::AppRun ChooseLanguage(const std::string& lang) {
    return e2e::PlayScript("choose_language_" + lang + ".json", data_, shots_, {"--seed", "3"});
  }
  // Plays assets/scripts/<script>.json from its own scene.
  testsupport::AppRun Read(const std::string& scene, const std::string& script) {
    return e2e::PlayScript(script + ".json", data_, shots_, {"--scene", scene, "--seed", "3"});
  }
  static void ExpectNoContentErrors(const testsupport::AppRun& run) {
    // An unknown field, a broken reference, a phrase missing from the dictionary.
    EXPECT_EQ(run.output.find("[error] templates/"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error] scenes/"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Não existe a palavra base"), std::string::npos) << run.output;
  }
  fs::path data_;
  fs::path shots_;
};

struct PartReading {
  std::string scene;
  std::string lang;
};

void PrintTo(const PartReading& part, std::ostream* out) {
  *out << part.scene << " in " << part.lang;
}

class EachBookPart : public BookPartsTest, public testing::WithParamInterface<PartReading> {};

TEST_P(EachBookPart, IsReadFromItsFirstPageToTheButtonOnItsLast) {
  const PartReading& part = GetParam();
  ASSERT_EQ(ChooseLanguage(part.lang).exitCode, 0);
  const std::string script = Lower(part.scene) + "_" + part.lang;
  testsupport::AppRun run = Read(part.scene, script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ExpectNoContentErrors(run);
  // Every text typed, pages and answers alike, was read aloud with its voice.
  EXPECT_EQ(run.output.find("Sem narração"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("narração ausente"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("não combinam"), std::string::npos) << run.output;
  for (const char* name : {"spread1_typing", "page_mid_curl", "the_end"})
    EXPECT_TRUE(fs::exists(shots_ / (script + "_" + name + ".png"))) << name;
}

std::vector<PartReading> AllReadings() {
  std::vector<PartReading> all;
  for (const char* scene : kParts)
    for (const char* lang : kLanguages) all.push_back({scene, lang});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Stories, EachBookPart, testing::ValuesIn(AllReadings()),
                         [](const testing::TestParamInfo<PartReading>& reading) {
                           return reading.param.scene + "_" + reading.param.lang;
                         });

TEST_F(BookPartsTest, EachStageEntryOpensItsStorysFirstPart) {
  // The entries press at their places on the list, in the order of the stage
  // records; the arrow of each first part comes back to the list.
  testsupport::AppRun run = Read("StageSelect", "stage_list_opens_each_story");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  ExpectNoContentErrors(run);
}

TEST_F(BookPartsTest, TheRunnersEndingFollowsTheTotalAndItsFirstPartStartsItAgain) {
  // Part 3's kind answer leaves 1, so part 4 appends ending A (read alone,
  // from nothing, the table above sees ending B). Reading part 1 again then
  // expects its own answer alone: the first part starts the total from 0.
  ASSERT_EQ(ChooseLanguage("pt").exitCode, 0);
  testsupport::AppRun third = Read("Runner_Book_3", "runner_book_3_pt");
  ASSERT_EQ(third.exitCode, 0) << third.output;
  testsupport::AppRun ending = Read("Runner_Book_4", "runner_book_4_ending_a_pt");
  EXPECT_EQ(ending.exitCode, 0) << ending.output;
  testsupport::AppRun first = Read("Runner_Book_1", "runner_book_1_pt");
  EXPECT_EQ(first.exitCode, 0) << first.output;
}

}  // namespace
