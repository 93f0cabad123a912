// The book read aloud, heard through the headless run's mixdown
// (--audio-out): with music and effects at 0 the first page of a story is
// spoken in each language, and nothing is heard with "LerParaMim" at 0.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/pcm_sound.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/nrbf.h"
#include "game/localisation/language_save_shape.h"
#include "tests/support/run_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

// Root mean square of the samples between two times.
double Energy(const engine::PcmSound& sound, double from, double to) {
  auto first = static_cast<std::size_t>(from * sound.sampleRate);
  auto last = std::min(sound.samples.size(), static_cast<std::size_t>(to * sound.sampleRate));
  double sum = 0;
  for (std::size_t i = first; i < last; ++i) sum += sound.samples[i] * sound.samples[i];
  return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

class ReadAloudTest : public testing::Test {
 protected:
  void SetUp() override { data_ = testsupport::MakeTempFolder("storybook-read-aloud"); }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(data_, ignored);
  }

  // Four seconds of the story's first spread in a language, as heard.
  engine::PcmSound Listen(int language, int readAloud) {
    fs::remove_all(data_);
    fs::create_directories(data_);
    std::ofstream(data_ / "preferences.json")
        << R"({"Musica": 0, "EfeitosSonoros": 0, "LerParaMim": )" << readAloud << "}";
    engine::WriteFileAtomically(
        data_ / "SysLanguage.dat",
        engine::WriteSingleInt32Class("_eLanguage", "value__", language,
                                      Storybook::_SaveLoadSystemCore::LibraryName));
    const fs::path wav = data_ / "heard.wav";
    testsupport::AppRun run = testsupport::RunApp(
        STORYBOOK_BINARY, {"--headless", "--scene", "Basquete_Book_1", "--frames", "240",
                           "--data-dir", data_.string(), "--audio-out", wav.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto bytes = engine::ReadWholeFile(wav);
    EXPECT_TRUE(bytes) << "no sound was written";
    auto sound = bytes ? engine::DecodeSound(*bytes, 22050) : std::nullopt;
    EXPECT_TRUE(sound);
    return sound.value_or(engine::PcmSound{});
  }

  fs::path data_;
};

TEST_F(ReadAloudTest, TheFirstPageIsSpokenInEachLanguageAndNotWhenSwitchedOff) {
  std::vector<engine::PcmSound> heard;
  for (int language : {1, 2, 3}) {
    SCOPED_TRACE(language);
    heard.push_back(Listen(language, 1));
    EXPECT_NEAR(heard.back().seconds(), 4.0, 0.05);
    // Speech all through the first seconds, a second at a time.
    for (double at = 0.5; at < 3.5; at += 1.0)
      EXPECT_GT(Energy(heard.back(), at, at + 1.0), 0.01) << "silent around " << at << " s";
  }
  // Three languages, three different voices.
  EXPECT_NE(heard[0].samples, heard[1].samples);
  EXPECT_NE(heard[1].samples, heard[2].samples);

  engine::PcmSound alone = Listen(1, 0);
  EXPECT_NEAR(alone.seconds(), 4.0, 0.05);
  EXPECT_EQ(Energy(alone, 0, 4.0), 0.0) << "reading alone, nothing is heard";
}

}  // namespace
