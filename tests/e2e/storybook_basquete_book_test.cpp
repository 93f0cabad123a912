// The first part of the basketball story read to its end in each language:
// the typed texts, a tap that shows a text at once, page turns by the finger,
// the decision and its points, and the play button that opens the game.
// The scripts (assets/scripts/basquete_book_1_*.json) hold the steps and the
// expectations; these tests run them and check what they leave behind.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>

#include "tests/e2e/scripted_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

// Mean difference (0 to 1) of two pictures over a rectangle given in pixels
// from the top left; nothing when a picture is missing or too small.
std::optional<double> RegionDifference(const fs::path& a, const fs::path& b, int left, int top,
                                       int width, int height) {
  e2e::Surface first = e2e::LoadRgba(a);
  e2e::Surface second = e2e::LoadRgba(b);
  if (!first || !second) return std::nullopt;
  for (const SDL_Surface* s : {first.get(), second.get()})
    if (s->w < left + width || s->h < top + height) return std::nullopt;
  double sum = 0;
  for (int y = top; y < top + height; ++y) {
    const auto* p = static_cast<const Uint8*>(first->pixels) + y * first->pitch;
    const auto* q = static_cast<const Uint8*>(second->pixels) + y * second->pitch;
    for (int x = left; x < left + width; ++x)
      for (int c = 0; c < 3; ++c) sum += std::abs(p[4 * x + c] - q[4 * x + c]);
  }
  return sum / (255.0 * 3 * width * height);
}

class BasqueteBookTest : public testing::Test {
 protected:
  void SetUp() override {
    data_ = testsupport::MakeTempFolder("storybook-book-data");
    shots_ = testsupport::MakeTempFolder("storybook-book-shots");
  }
  void TearDown() override {
    fs::remove_all(data_);
    fs::remove_all(shots_);
  }
  testsupport::AppRun Play(const std::string& script) {
    return e2e::PlayScript(script, data_, shots_, {"--seed", "3"});
  }
  fs::path data_;
  fs::path shots_;
};

class BasqueteBookInEachLanguage : public BasqueteBookTest,
                                   public testing::WithParamInterface<const char*> {
 protected:
  fs::path Shot(const std::string& name) const {
    return shots_ / (std::string(GetParam()) + "_" + name + ".png");
  }
};

TEST_P(BasqueteBookInEachLanguage, TheBookIsReadToItsEndAndThePlayButtonOpensTheGame) {
  const std::string lang = GetParam();
  // The script ends by waiting for the game scene that the play button opens.
  testsupport::AppRun run = Play("basquete_book_1_" + lang + ".json");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // No content error on the way (an unknown field, a broken reference, a
  // phrase missing from the dictionary).
  EXPECT_EQ(run.output.find("[error] templates/"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[error] scenes/"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("Não existe a palavra base"), std::string::npos) << run.output;

  for (const char* name :
       {"spread1_typing", "page_mid_curl", "decision_open", "answer_typed", "the_end"})
    EXPECT_TRUE(fs::exists(Shot(name))) << name;
  // While the page is held half way, the upper right of the right page shows
  // the turning leaf and the page beneath, not the resting picture.
  std::optional<double> curl =
      RegionDifference(Shot("spread1_typing"), Shot("page_mid_curl"), 900, 90, 200, 220);
  ASSERT_TRUE(curl.has_value());
  EXPECT_GT(*curl, 0.05);
}

INSTANTIATE_TEST_SUITE_P(Languages, BasqueteBookInEachLanguage, testing::Values("pt", "en", "es"));

TEST_F(BasqueteBookTest, ALaterReadingStartsTheDecisionsFromZeroAndSurvivesALiftedLeftPage) {
  // The Portuguese reading chooses +1; the second, on a later launch,
  // chooses -1 and expects -1: the first part of a story starts from 0. On
  // the way it lifts a left page, after which the spread must still show its
  // texts and turn.
  testsupport::AppRun first = Play("basquete_book_1_pt.json");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  testsupport::AppRun again =
      e2e::PlayScriptOnWhatIsSaved("basquete_book_1_again.json", data_, shots_);
  EXPECT_EQ(again.exitCode, 0) << again.output;
}

TEST_F(BasqueteBookTest, TheArrowLeavesTheBookForTheStageList) {
  testsupport::AppRun choose = Play("first_launch.json");
  ASSERT_EQ(choose.exitCode, 0) << choose.output;
  testsupport::AppRun back =
      e2e::PlayScriptOnWhatIsSaved("basquete_book_1_back.json", data_, shots_);
  EXPECT_EQ(back.exitCode, 0) << back.output;
}

}  // namespace
