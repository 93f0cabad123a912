// A grown-up's own voice: recorded through SDL's capture (its disk driver
// reads a known sound as the microphone), kept as the page's file in the data
// folder, played by the book instead of the built-in voice; a recording over
// the limit and a missing microphone leave what was there.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "engine/audio/pcm_sound.h"
#include "engine/content/object_template.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/atomic_file.h"
#include "engine/render/register_render_types.h"
#include "engine/render/text_graphic.h"
#include "engine/render/text_types.h"
#include "game/audio/register_audio_types.h"
#include "game/audio/si_audio_manger.h"
#include "game/storybook/narration/narration_voices.h"
#include "game/storybook/narration/story_recorder.h"
#include "game/storybook/narration/word_timing.h"
#include "game/storybook/register_book_types.h"
#include "game/storybook/register_writing_types.h"
#include "tests/game/storybook/narration_fixture.h"

namespace Storybook {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One string serves as the story's Portuguese text, the text the recorder must show and the key
// that finds the recording and its voice, so a change here reaches all of them together.
const std::string kPage = "Um dois três";

// One second of a 440 Hz tone, as the microphone will hear it.
engine::PcmSound KnownSound() {
  engine::PcmSound sound;
  // Set before the loop, which takes both its length and the tone's phase from it: as many samples
  // as the rate make exactly one second.
  sound.sampleRate = engine::Microphone::kSampleRate;
  for (int i = 0; i < sound.sampleRate; ++i)
    sound.samples.push_back(0.5f *
                            static_cast<float>(std::sin(2 * M_PI * 440.0 * i / sound.sampleRate)));
  return sound;
}

// Each test gets a story of one page, a file standing in for the microphone and a panel with the
// recorder on it. Tests drive the recorder through HoldFor and judge it by its message label and
// by the file on disk.
class StoryRecorderTest : public NarrationContentTest {
 protected:
  void SetUp() override {
    NarrationContentTest::SetUp();
    WriteContent("voices/stories/Teste.json",
                 json{{"story", "Teste"},
                      {"names", {{"pt", "Teste"}, {"en", "Test"}, {"es", "Prueba"}}},
                      {"texts", {{{"pt", kPage}, {"en", "One two three"}, {"es", "Uno dos tres"}}}}}
                     .dump());
    MountContent();
    // The known WAV, fed to SDL's disk driver as the raw samples it reads.
    known_ = KnownSound();
    const fs::path wav = ContentFolder() / "known.wav";
    // The tone goes through the WAV encoder and decoder once, and the result replaces known_.
    // Whatever that trip changes is then in both the microphone's feed and the expected samples,
    // and cannot count as a recording error.
    ASSERT_TRUE(engine::WriteFileAtomically(wav, engine::EncodeWav(known_)));
    auto decoded =
        engine::DecodeSound(*engine::ReadWholeFile(wav), engine::Microphone::kSampleRate);
    ASSERT_TRUE(decoded);
    known_ = *decoded;
    microphoneFeed_ = ContentFolder() / "microphone.raw";
    // Bare floats with no header. The stream is a temporary, so the file is flushed and closed at
    // the end of this statement, before a recording can open it.
    std::ofstream(microphoneFeed_, std::ios::binary)
        .write(reinterpret_cast<const char*>(known_.samples.data()),
               static_cast<std::streamsize>(known_.samples.size() * sizeof(float)));
    // Must come after microphoneFeed_ is set, since its path is put into the environment here.
    UseDriver("disk");

    Place({{"name", "Audio"}, {"components", {{{"type", "SI_AudioManger"}}}}});
    json label = {{{"type", "TextLabel"}}};
    engine::SceneObject& panel = Place({{"name", "Gravacao"},
                                        {"children",
                                         {{{"name", "Historia"}, {"components", label}},
                                          {{"name", "Pagina"}, {"components", label}},
                                          {{"name", "Texto"}, {"components", label}},
                                          {{"name", "Mensagem"}, {"components", label}}}},
                                        {"components",
                                         {{{"type", "StoryRecorder"},
                                           {"historia", "Historia"},
                                           {"pagina", "Pagina"},
                                           {"texto", "Texto"},
                                           {"mensagem", "Mensagem"}}}}});
    // The scene object owns the recorder; this pointer is only good while the panel lives.
    recorder_ = panel.GetComponent<StoryRecorder>();
    rt().Frame(1.0 / 60);
  }
  void TearDown() override {
    NarrationContentTest::TearDown();
    // The environment belongs to the whole process: without this, later tests in the same run
    // would inherit the driver chosen here.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void UseDriver(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILEIN", microphoneFeed_.c_str(), 1);
    setenv("SDL_DISKAUDIOFILE", (ContentFolder() / "speaker.raw").c_str(), 1);
  }
  // Holds the button until `seconds` of sound came in, or the recorder stops by itself.
  void HoldFor(double seconds) {
    // The loop drives frames by hand and sleeps between them, so that capture gets real time to
    // deliver sound. The 20 second deadline on the steady clock keeps a capture that delivers
    // nothing from hanging the test.
    recorder_->_ComecarGravacao();
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (recorder_->recording() && recorder_->recordedSeconds() < seconds &&
           std::chrono::steady_clock::now() < give_up) {
      rt().Frame(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Also reached when the recorder has already stopped by itself, so ending a recording that is
    // no longer running has to be harmless.
    recorder_->_TerminarGravacao();
  }
  std::string Message() {
    return rt()
        .activeScene()
        .Find("Gravacao/Mensagem")
        ->GetComponent<engine::TextGraphic>()
        ->text();
  }
  fs::path Recording() { return NarrationVoices::RecordingFile(_eLanguage::Portugues, kPage); }

  engine::PcmSound known_;
  fs::path microphoneFeed_;
  StoryRecorder* recorder_ = nullptr;
};

TEST_F(StoryRecorderTest, TheRecordedPageHoldsTheMicrophonesSoundAndTheBookPlaysIt) {
  ASSERT_EQ(recorder_->PageText(), kPage);
  // Stays below the one second of sound in the feed, so all samples compared below come from the
  // tone.
  HoldFor(0.9);
  ASSERT_TRUE(fs::exists(Recording())) << Message();
  EXPECT_EQ(Message(), "Gravado! Toque em ouvir");
  auto heard =
      engine::DecodeSound(*engine::ReadWholeFile(Recording()), engine::Microphone::kSampleRate);
  ASSERT_TRUE(heard);
  // Fatal on purpose: the loop below indexes the first 0.9 seconds without a bounds check.
  ASSERT_GE(heard->seconds(), 0.9);
  double worst = 0;
  // Samples are compared index by index from the very first, so sound lost at the start shifts the
  // tone and fails as surely as a wrong level.
  for (std::size_t i = 0; i < static_cast<std::size_t>(0.9 * heard->sampleRate); ++i)
    worst = std::max(worst, static_cast<double>(std::fabs(heard->samples[i] - known_.samples[i])));
  EXPECT_LT(worst, 1e-3) << "the file holds what the microphone heard";

  // The book reads the page with the recording, paced by its syllables.
  std::shared_ptr<const NarrationVoice> voice = NarrationVoices::Find(_eLanguage::Portugues, kPage);
  ASSERT_TRUE(voice);
  EXPECT_TRUE(voice->recorded);
  // The last word has to end where the clip ends, so the pacing covers the whole recording.
  EXPECT_NEAR(voice->times.words.back().second, voice->clip->length(), 1e-9);
  Place({{"name", "Texto"},
         {"components",
          {{{"type", "RichTextLabel"}, {"text", kPage}},
           {{"type", "Sc_WritingTP"}, {"StartOnInit", true}, {"_LetterTime", 0.25}}}}});
  rt().Frame(1.0 / 60);
  // The null device keeps a list of what was played; the newest entry is the one the typewriter's
  // first frame caused.
  const auto& plays = engine::AudioService::Of(rt()).nullDevice()->plays();
  ASSERT_FALSE(plays.empty());
  EXPECT_EQ(plays.back().clipName, VoiceKey(kPage) + ".wav");

  recorder_->_ApagarHistoria();
  EXPECT_FALSE(fs::exists(Recording()));
  EXPECT_EQ(Message(), "As gravações desta história foram apagadas");
}

TEST_F(StoryRecorderTest, ATooLongRecordingOrNoMicrophoneKeepsTheEarlierOne) {
  HoldFor(0.5);
  ASSERT_TRUE(fs::exists(Recording()));
  // The whole file is kept, so the later comparisons catch a changed byte as well as a missing
  // file.
  const auto before = engine::ReadWholeFile(Recording());

  // Holding for 0.6 seconds against a limit of 0.3 makes the recording cross the limit before the
  // button is let go.
  recorder_->maxSeconds = 0.3f;
  HoldFor(0.6);
  EXPECT_EQ(Message(), "Gravação longa demais: no máximo 60 segundos");
  EXPECT_EQ(engine::ReadWholeFile(Recording()), before) << "the refused recording replaced nothing";

  // Changes the driver between two recordings of the same recorder, so the next start meets a
  // driver name SDL does not know.
  UseDriver("no-such-driver");
  recorder_->_ComecarGravacao();
  EXPECT_FALSE(recorder_->recording());
  EXPECT_EQ(Message(), "Nenhum microfone encontrado");
  // The button is still released after a start that failed; that release must not write over the
  // earlier file.
  recorder_->_TerminarGravacao();
  EXPECT_EQ(engine::ReadWholeFile(Recording()), before);
}

}  // namespace
}  // namespace Storybook
