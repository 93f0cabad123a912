// Clips by resource path: lengths read from WAV and Ogg headers, names, and
// unreadable or missing files answered with nothing and a message.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

// Checks that clip lengths come out of WAV and Ogg bytes, and that clips load, are shared and fail
// with a message through Resources. The length cases pass bytes straight to AudioClip::ReadLength,
// while the resource cases write files into a temporary folder mounted for each test.
std::string WavWithExtraChunk() {
  // A "LIST" chunk of odd size (padded) before "data": the reader must skip it.
  std::string wav = audiotest::MakeWav(0.5, 8000);
  // The size field says 3, but the chunk takes 4 bytes of body because RIFF pads to an even
  // length. It goes in at byte 36, after the 12-byte RIFF header and the 24-byte "fmt " chunk.
  std::string extra = std::string("LIST") + std::string("\x03\0\0\0", 4) + "abc" + '\0';
  return wav.substr(0, 36) + extra + wav.substr(36);
}

TEST(AudioClipLength, ReadsWavAndOggHeaders) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<double> seconds;
  };
  std::string full = audiotest::MakeWav(1.0, 8000);
  // The cut WAV keeps its 44-byte header and 8000 of the 16000 data bytes, so the length follows
  // the bytes present: half a second. Strings with embedded zeros need an explicit size, or they
  // would end at the first zero.
  const Case cases[] = {
      {"one second at 8 kHz", full, 1.0},
      {"a quarter second at 22.05 kHz", audiotest::MakeWav(0.25, 22050), 0.25},
      {"an odd-sized chunk before the data", WavWithExtraChunk(), 0.5},
      {"data cut short counts what is there", full.substr(0, 44 + 8000), 0.5},
      {"Ogg Vorbis", audiotest::OggTone(), 0.5},
      {"empty", "", std::nullopt},
      {"text", "this is not a sound at all", std::nullopt},
      {"WAV without fmt", std::string("RIFF\4\0\0\0WAVEdata\0\0\0\0", 20), std::nullopt},
      {"Ogg cut after its first page", audiotest::OggTone().substr(0, 58), std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<double> length = AudioClip::ReadLength(c.bytes);
    // Presence is compared first, so the expected value is read only when both sides have one.
    ASSERT_EQ(length.has_value(), c.seconds.has_value()) << c.what;
    if (length) {
      EXPECT_NEAR(*length, *c.seconds, 1e-3) << c.what;
    }
  }
}

class AudioClipResourceTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    root_ = testsupport::MakeTempFolder("storybook-audio");
    Resources::Mount(std::make_shared<DiskFileSystem>(root_));
  }
  // Unmounts before deleting, so Resources no longer refers to the folder when it goes.
  void TearDown() override {
    Resources::Mount(nullptr);
    std::filesystem::remove_all(root_);
    RuntimeTest::TearDown();
  }
  std::filesystem::path root_;
};

TEST_F(AudioClipResourceTest, LoadsWavAndOggByPathWithoutExtension) {
  audiotest::WriteFile(root_ / "sounds/click.wav", audiotest::MakeWav(0.1));
  audiotest::WriteFile(root_ / "sounds/music/theme.ogg", audiotest::OggTone());
  auto click = Resources::Load<AudioClip>("sounds/click");
  auto theme = Resources::Load<AudioClip>("sounds/music/theme");
  ASSERT_TRUE(click);
  ASSERT_TRUE(theme);
  EXPECT_EQ(click->name(), "click");
  EXPECT_EQ(click->path(), "sounds/click");
  EXPECT_NEAR(click->length(), 0.1, 1e-3);
  EXPECT_EQ(theme->name(), "theme");
  EXPECT_NEAR(theme->length(), 0.5, 1e-3);
  EXPECT_EQ(Resources::Load<AudioClip>("sounds/click"), click) << "loaded once and shared";
  // Only click counts: LoadAll does not descend into sounds/music, where the theme lies.
  EXPECT_EQ(Resources::LoadAll<AudioClip>("sounds").size(), 1u);
}

TEST_F(AudioClipResourceTest, MissingAndUnreadableFilesGiveNothingAndAMessage) {
  audiotest::WriteFile(root_ / "sounds/broken.wav", "RIFF garbage");
  EXPECT_FALSE(Resources::Load<AudioClip>("sounds/broken"));
  EXPECT_TRUE(Log::Contains("'sounds/broken' is not a WAV or Ogg sound"));
  EXPECT_FALSE(Resources::Load<AudioClip>("sounds/absent"));
  EXPECT_TRUE(Log::Contains("Resource not found: 'sounds/absent'"));
}

TEST_F(AudioClipResourceTest, EverySoundOfTheStorybookLoads) {
  Resources::Mount(std::make_shared<DiskFileSystem>(STORYBOOK_ASSETS_DIR));
  auto sounds = Resources::LoadAll<AudioClip>("sounds");
  for (const auto& clip : sounds) EXPECT_GT(clip->length(), 0.0) << clip->path();
  // The loop sees only clips that were returned; a file that cannot be read shows up in the log.
  EXPECT_FALSE(Log::Contains("is not a WAV or Ogg sound"));
}

}  // namespace
