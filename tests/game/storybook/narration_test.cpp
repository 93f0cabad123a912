// Reading aloud: the spoken form and voice name of a text (as the voice
// generator makes them), word times and letter times, and a typewriter that
// types in step with its voice on the narration channel.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "engine/content/object_template.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/preferences.h"
#include "engine/render/register_render_types.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/text_types.h"
#include "engine/ui/pointer_events.h"
#include "game/audio/cl_audio_type.h"
#include "game/audio/register_audio_types.h"
#include "game/audio/si_audio_manger.h"
#include "game/storybook/narration/narration_voices.h"
#include "game/storybook/narration/word_timing.h"
#include "game/storybook/register_book_types.h"
#include "game/storybook/register_writing_types.h"
#include "game/storybook/sc_writing_tp.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/game/storybook/narration_fixture.h"

namespace Storybook {
namespace {

using nlohmann::json;

// SpokenText drops the tags, trims both ends and turns each run of blanks, tabs included, into one
// space. In the last case the sprite tag leaves nothing behind, so the space before it is trimmed
// too and "Olá" remains.
TEST(NarrationText, SpokenTextAndVoiceKeyAreTheGenerators) {
  // The keys are those tools/voice/make_voices.py gives the same texts.
  const struct {
    const char* text;
    const char* spoken;
    const char* key;
  } cases[] = {
      {"Perto do rio, morava uma capivara chamada <b>Nina</b>.",
       "Perto do rio, morava uma capivara chamada Nina.", "0a4516822bb94dfd"},
      {"  Um  dois\ttrês ", "Um dois três", "d288cb884d948ee4"},
      {"Olá <sprite=\"RetBTMP\" name=\"RetB\">", "Olá", "4274e9c075ad24ea"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SpokenText(c.text), c.spoken);
    // The key is asked for with the raw text, tags and all, just as WriteVoice does when it names
    // the files of a voice.
    EXPECT_EQ(VoiceKey(c.text), c.key);
  }
}

TEST(NarrationText, LettersFollowTheirWordsTagsTheNextLetterSpacesTheLast) {
  // The first word runs from 0.0 to 0.4 s and the second from 1.0 to 1.8 s. "Nina!" counts as one
  // word because no space parts the "!" from it, so 0.8 s over five letters gives 0.16 s each.
  WordTimes times{"Ola Nina!", 2.0, {{0.0, 0.4}, {1.0, 1.8}}};
  std::u32string letters = U"Ola <b>Nina</b>!";
  auto reveal = LetterRevealTimes(letters, times);
  ASSERT_TRUE(reveal);
  // There is one time for each character of the marked-up text, tag characters included: 3 + 1 + 3
  // + 4 + 4 + 1 = 16. The loop below indexes by the expected list, which has the same 16.
  ASSERT_EQ(reveal->size(), letters.size());
  const std::vector<double> expected = {
      0.0,     0.4 / 3, 0.8 / 3,        // "Ola" over its 0.4 s
      0.8 / 3,                          // the space, with the "a"
      1.0,     1.0,     1.0,            // "<b>" with the "N"
      1.0,     1.16,    1.32,    1.48,  // "Nina" over five letters' shares (with the "!")
      1.64,    1.64,    1.64,    1.64,  // "</b>" with the "!"
      1.64};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR((*reveal)[i], expected[i], 1e-9) << "letter " << i;

  WordTimes oneWord{"Ola", 1.0, {{0.0, 0.4}}};
  EXPECT_FALSE(LetterRevealTimes(letters, oneWord)) << "two words against one time";
}

TEST(NarrationText, ADamagedTimingFileIsRefused) {
  const std::string spoken = "Um dois";
  // Each entry but the first is the accepted file further down with one thing changed, so a
  // refusal can be laid to that one change.
  const struct {
    const char* what;
    std::string json;
  } bad[] = {
      {"not JSON", "{\"text\": "},
      {"another text", R"({"text": "Um tres", "length": 2, "words": [[0, 1], [1, 2]]})"},
      {"a word short", R"({"text": "Um dois", "length": 2, "words": [[0, 1]]})"},
      {"out of order", R"({"text": "Um dois", "length": 2, "words": [[1, 2], [0, 1]]})"},
      {"past the end", R"({"text": "Um dois", "length": 1, "words": [[0, 1], [1, 2]]})"},
      {"a word not a pair", R"({"text": "Um dois", "length": 2, "words": [[0, 1], "x"]})"},
  };
  for (const auto& c : bad) EXPECT_FALSE(ParseWordTimes(c.json, spoken)) << c.what;
  // The limits themselves are allowed: the second word starts at 1, exactly where the first ends,
  // and ends at 2, exactly the length.
  auto good =
      ParseWordTimes(R"({"text": "Um dois", "length": 2, "words": [[0, 1], [1, 2]]})", spoken);
  ASSERT_TRUE(good);
  EXPECT_EQ(good->words.size(), 2u);
}

TEST(NarrationText, ARecordingIsPacedByItsSyllables) {
  // With no timing file to go by, the length is shared out by syllables: "Um" has one and
  // "borboleta" four, so 3.0 s / 5 = 0.6 s each. The words follow each other without a gap, and
  // the last one ends with the recording.
  WordTimes times = SyllableTimes("Um borboleta", 3.0);
  ASSERT_EQ(times.words.size(), 2u);
  // "Um" has one syllable of five.
  EXPECT_NEAR(times.words[0].second, 0.6, 1e-9);
  EXPECT_NEAR(times.words[1].first, 0.6, 1e-9);
  EXPECT_NEAR(times.words[1].second, 3.0, 1e-9);
}

// Frames of 1/16 s, exact in binary.
constexpr double kTick = 0.0625;
// Typing without a voice shows one letter per 0.25 s, which is four frames of kTick.
constexpr float kLetter = 0.25f;
const std::string kText = "Um <b>dois</b> três";
// The text here must equal SpokenText(kText), or the file is refused as belonging to another text.
// The half-second gaps between words let a test see the typing wait.
const std::string kTimes =
    R"({"text": "Um dois três", "length": 3.0, "words": [[0.0, 0.5], [1.0, 1.5], [2.0, 2.5]]})";

// A test writes its voice files first, then calls Page, which mounts the content and places the
// typewriter, and then moves time on with Step.
class NarrationTest : public NarrationContentTest {
 protected:
  void SetUp() override { NarrationContentTest::SetUp(); }
  // The file name comes from the raw text, so it must be the very string given to Page. An empty
  // argument leaves that file out, which is how the cases of a missing timing or a missing clip
  // are made.
  void WriteVoice(const std::string& text, const std::string& timing, const std::string& sound) {
    const std::string base = "voices/pt/" + VoiceKey(text);
    if (!timing.empty()) WriteContent(base + ".json", timing);
    if (!sound.empty()) WriteContent(base + ".ogg", sound);
  }
  // The audio manager and a page text that starts typing by itself.
  engine::SceneObject& Page(const std::string& text) {
    MountContent();
    // The channel pointer tells whether a manager is already there, so a test that places two
    // pages still gets a single manager.
    if (!SI_AudioManger::_Narracao)
      Place({{"name", "Audio"}, {"components", {{{"type", "SI_AudioManger"}}}}});
    return Place({{"name", "Texto"},
                  {"components",
                   {{{"type", "RichTextLabel"}, {"text", text}},
                    {{"type", "Sc_WritingTP"}, {"StartOnInit", true}, {"_LetterTime", kLetter}}}}});
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt().Frame(kTick);
  }
  // The label may hold tags while it is being typed; passing it through SpokenText leaves plain
  // words to compare. It also trims a space typed at the end, so "Um " reads as "Um".
  static std::string Shown(engine::SceneObject& page) {
    return SpokenText(page.GetComponent<engine::RichTextLabel>()->text());
  }
  engine::NullAudioDevice& device() { return *engine::AudioService::Of(rt()).nullDevice(); }
  // Finds the voice by the path of the object that plays it, and gives null when nothing sounds on
  // that channel. Tests ask again after each Step, since a voice may have ended in between.
  const engine::NullAudioDevice::Voice* Narration() {
    for (const auto* voice : device().ActiveVoices())
      if (voice->play.objectPath.find("Narracao") != std::string::npos) return voice;
    return nullptr;
  }
  int WarningsAbout(const std::string& part) {
    int count = 0;
    for (const auto& entry : engine::Log::Entries())
      if (entry.level == engine::LogLevel::Warning && entry.message.find(part) != std::string::npos)
        ++count;
    return count;
  }
};

TEST_F(NarrationTest, TheTypedLettersFollowTheWordTimesOfTheVoice) {
  WriteVoice(kText, kTimes, audiotest::MakeWav(3.0));
  engine::SceneObject& page = Page(kText);
  // What the page shows at moments of the voice, in its 3 s.
  const struct {
    // "dois" lasts from 1.0 to 1.5 s, so its four letters come 0.125 s apart: at 1.25 s the third
    // has just appeared, giving "Um doi". At 0.9 and 1.9 s the typing is waiting for the next
    // word.
    double at;
    const char* shown;
  } moments[] = {
      {0.0, "U"},       {0.25, "Um"},     {0.9, "Um"},        {1.0, "Um d"},
      {1.25, "Um doi"}, {1.9, "Um dois"}, {2.0, "Um dois t"}, {2.5, "Um dois três"},
  };
  double now = 0;
  Step();  // starts: the first letter and the voice
  ASSERT_NE(Narration(), nullptr) << "the voice plays on the narration channel";
  EXPECT_FLOAT_EQ(Narration()->volume, 0.5f) << "narration 50 under the general 100";
  for (const auto& m : moments) {
    // A moment that is no whole number of frames is checked at the frame after it: 0.9 s is
    // reached at 0.9375 s, still before the next word at 1.0 s.
    while (now + 1e-9 < m.at) {
      Step();
      now += kTick;
    }
    EXPECT_EQ(Shown(page), m.shown) << "at " << m.at << " s";
  }
  Step(2);
  EXPECT_FALSE(page.GetComponent<Sc_WritingTP>()->IsWriting()) << "the text ended with its words";
  EXPECT_NE(Narration(), nullptr) << "the voice still says its last word";
  // 2.5 s plus 2 frames is 2.625 s, inside the 3 s clip; 16 more frames make 3.625 s, past its
  // end.
  Step(16);
  EXPECT_EQ(Narration(), nullptr);
}

TEST_F(NarrationTest, ATapKeepsTheVoiceAPauseHoldsItAndThePageGoingStopsIt) {
  WriteVoice(kText, kTimes, audiotest::MakeWav(3.0));
  engine::SceneObject& page = Page(kText);
  // One frame starts the voice and three more bring it to 0.1875 s, before the second letter is
  // due, so the full text seen next can only come from the tap.
  Step(4);
  engine::PointerEventData data;
  page.GetComponent<Sc_WritingTP>()->OnPointerClick(data);
  EXPECT_EQ(Shown(page), "Um dois três");
  Step();
  ASSERT_NE(Narration(), nullptr) << "the tap did not cut the voice";

  // The two volumes multiply: 40 of 100 general times 50 of 100 narration gives 0.2. The change
  // has to reach a voice that is already playing.
  CL_AudioType::SetVolume_Geral(40);
  Step();
  EXPECT_FLOAT_EQ(Narration()->volume, 0.2f) << "the general volume moved while it spoke";

  rt().time().SetTimeScale(0);
  Step();
  EXPECT_TRUE(Narration()->paused) << "a pausing panel pauses the voice";
  rt().time().SetTimeScale(1);
  Step();
  EXPECT_FALSE(Narration()->paused);

  // The page reference is dead after this; only the device is asked from here on.
  rt().DestroyNow(page);
  Step();
  EXPECT_EQ(Narration(), nullptr) << "a turned page takes its voice with it";
}

TEST_F(NarrationTest, ABadVoiceIsToldOnceAndThePageTypesByItsLetterTime) {
  const struct {
    const char* what;
    std::string timing;
    std::string sound;
  } cases[] = {
      {"no timing file", "", audiotest::MakeWav(3.0)},
      {"a damaged timing file", "{\"text\": \"Um", audiotest::MakeWav(3.0)},
      {"no clip", kTimes, ""},
      {"a damaged clip", kTimes, "RIFF not a sound"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases use the same text and so the same file names. Without emptying the folder, "no
    // clip" would find the clip written by the case before it.
    std::filesystem::remove_all(ContentFolder() / "voices");
    NarrationVoices::Forget();
    // The log is emptied for each case, so the count of one below belongs to this case alone.
    engine::Log::Clear();
    WriteVoice(kText, c.timing, c.sound);
    engine::SceneObject& first = Page(kText);
    engine::SceneObject& second = Page(kText);
    Step();
    EXPECT_EQ(Shown(first), "U");
    Step(4);  // 0.25 s: one letter later
    EXPECT_EQ(Shown(first), "Um") << "typed at its letter time";
    EXPECT_EQ(Narration(), nullptr);
    EXPECT_EQ(WarningsAbout("narração"), 1) << "one message for the two pages";
    rt().DestroyNow(first);
    rt().DestroyNow(second);
  }
}

TEST_F(NarrationTest, ReadingAloudSwitchedOffTypesAloneInSilence) {
  WriteVoice(kText, kTimes, audiotest::MakeWav(3.0));
  NarrationVoices::SetReadAloud(false);
  // The default given is 1, so a 0 can only come from a value that was really stored.
  EXPECT_EQ(engine::Preferences::GetInt("LerParaMim", 1), 0);
  engine::SceneObject& page = Page(kText);
  // One frame to start and four more make 0.25 s, one letter time, hence the second letter.
  Step(5);
  EXPECT_EQ(Shown(page), "Um");
  EXPECT_EQ(Narration(), nullptr);
}

}  // namespace
}  // namespace Storybook
