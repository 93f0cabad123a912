/*
 * Finds the spoken voice of a page text and keeps the latest results in memory. A lookup tries the
 * kept list, then a recording in the data folder, then the built-in files, and stores whatever
 * comes out at the front of the list. Reading ahead goes through the same lookup, so it only warms
 * that list. The list and the set of told messages are shared by all callers and are emptied
 * together.
 */
#include "game/storybook/narration/narration_voices.h"

#include <list>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/run_reset.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/data_folder.h"
#include "engine/prefs/preferences.h"
#include "engine/render/rich_text_label.h"
#include "game/localisation/language.h"
#include "game/storybook/sc_writing_tp.h"

namespace Storybook {
namespace {

// Two spreads back and forth hold at most eight texts, and a decision's
// answers a few more.
constexpr std::size_t kKept = 12;

// An empty voice is kept too, so a text without one is not looked for on disk again until its
// entry drops out or everything is forgotten.
struct Kept {
  std::string id;                               // language code + "/" + key
  std::shared_ptr<const NarrationVoice> voice;  // empty: known to have none
};

// The front is the entry asked for last, the back the next to go. As a function static, it is
// built on first use.
std::list<Kept>& KeptVoices() {
  static std::list<Kept> kept;
  return kept;
}

// Texts whose trouble has been told, so a page read again says nothing more.
std::set<std::string>& Told() {
  static std::set<std::string> told;
  return told;
}

// A new run (or the next test) reads its voices afresh.
const bool kForgottenWithEachRun = (engine::RunReset::Add(&NarrationVoices::Forget), true);

void TellOnce(const std::string& id, const std::string& message) {
  if (Told().insert(id).second) engine::Log::Warning(message);
}

// Nothing returned sends Find on to the built-in voice, whether the file is absent, which is
// silent, or unreadable, which is told once.
std::shared_ptr<const NarrationVoice> ReadRecording(_eLanguage language, const std::string& text,
                                                    const std::string& id) {
  std::filesystem::path file = NarrationVoices::RecordingFile(language, text);
  // With an error code the check does not throw; a failed check counts as no recording.
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return nullptr;
  std::optional<std::string> bytes = engine::ReadWholeFile(file);
  std::shared_ptr<engine::AudioClip> clip =
      bytes ? engine::AudioClip::FromBytes(file.string(), std::move(*bytes)) : nullptr;
  if (!clip) {
    // The suffix keeps this message apart from those of the built-in voice, which use the plain id
    // and can still be told for the same text.
    TellOnce(id + "/recorded", "Gravação danificada, usando a voz do livro: " + file.string());
    return nullptr;
  }
  auto voice = std::make_shared<NarrationVoice>();
  voice->clip = std::move(clip);
  // A recording brings no word times, so they are worked out from the spoken text and the clip's
  // length. The clip has already been moved, hence the read through voice.
  voice->times = SyllableTimes(SpokenText(text), voice->clip->length());
  voice->recorded = true;
  return voice;
}

std::shared_ptr<const NarrationVoice> ReadBuiltIn(const std::string& folder,
                                                  const std::string& text, const std::string& id) {
  engine::FileSystem* files = engine::Resources::files();
  if (!files) return nullptr;
  const std::string base = "voices/" + folder + "/" + VoiceKey(text);
  std::optional<std::string> timing = files->Read(base + ".json");
  std::optional<std::string> sound = files->Read(base + ".ogg");
  const std::string spoken = SpokenText(text);
  // Only both files missing counts as having no voice; one alone goes on to the warnings below.
  if (!timing && !sound) {
    // Not an error: a text outside the books (a demo) has no voice.
    if (Told().insert(id).second) engine::Log::Info("Sem narração para o texto: " + spoken);
    return nullptr;
  }
  // Absent and unparsable times end the same way. They are checked before the sound, so with both
  // damaged only the times are reported.
  std::optional<WordTimes> times = timing ? ParseWordTimes(*timing, spoken) : std::nullopt;
  if (!times) {
    TellOnce(id, "Tempos da narração ausentes ou danificados (" + base +
                     ".json); o texto é escrito sem narração");
    return nullptr;
  }
  std::shared_ptr<engine::AudioClip> clip =
      sound ? engine::AudioClip::FromBytes(base + ".ogg", std::move(*sound)) : nullptr;
  if (!clip) {
    TellOnce(id, "Voz da narração ausente ou danificada (" + base +
                     ".ogg); o texto é escrito sem narração");
    return nullptr;
  }
  auto voice = std::make_shared<NarrationVoice>();
  voice->clip = std::move(clip);
  voice->times = std::move(*times);
  return voice;
}

}  // namespace

bool NarrationVoices::ReadAloud() {
  return engine::Preferences::GetInt(kReadAloudKey, 1) != 0;
}

void NarrationVoices::SetReadAloud(bool on) {
  engine::Preferences::SetInt(kReadAloudKey, on ? 1 : 0);
}

std::string NarrationVoices::LanguageCode(_eLanguage language) {
  switch (language) {
    case _eLanguage::English:
      return "en";
    case _eLanguage::Español:
      return "es";
    // Portuguese and the not-yet-chosen value both land here.
    default:
      return "pt";
  }
}

_eLanguage NarrationVoices::CurrentLanguage() {
  if (_Language* dictionary = _Language::_.Get())
    if (dictionary->_CurrentLanguage != _eLanguage::NaoEscolhido)
      return dictionary->_CurrentLanguage;
  return _eLanguage::Portugues;
}

std::filesystem::path NarrationVoices::RecordingFile(_eLanguage language, const std::string& text) {
  return engine::DataFolder::Path() / "recordings" / LanguageCode(language) /
         (VoiceKey(text) + ".wav");
}

std::shared_ptr<const NarrationVoice> NarrationVoices::Find(_eLanguage language,
                                                            const std::string& text) {
  const std::string folder = LanguageCode(language);
  const std::string id = folder + "/" + VoiceKey(text);
  std::list<Kept>& kept = KeptVoices();
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->id != id) continue;
    // Splicing relinks the node without copying it, so the iterator still points at the entry for
    // the return.
    kept.splice(kept.begin(), kept, it);  // most recently asked first
    return it->voice;
  }
  std::shared_ptr<const NarrationVoice> voice = ReadRecording(language, text, id);
  if (!voice) voice = ReadBuiltIn(folder, text, id);
  kept.push_front({id, voice});
  // A thirteenth entry pushes out the one asked for longest ago. Whoever still holds that voice
  // keeps it alive through the shared pointer.
  if (kept.size() > kKept) kept.pop_back();
  return voice;
}

void NarrationVoices::Prepare(_eLanguage language, const std::string& text) {
  // The result is dropped on purpose: the call is made for the entry it leaves in the kept list.
  if (ReadAloud() && !SpokenText(text).empty()) (void)Find(language, text);
}

void NarrationVoices::PreparePage(const engine::SceneObject& page) {
  if (!ReadAloud()) return;
  _eLanguage language = CurrentLanguage();
  const _Language* dictionary = _Language::_.Get();
  for (const Sc_WritingTP* typewriter : page.GetComponentsInChildren<Sc_WritingTP>(true)) {
    const auto* label = typewriter->object().GetComponent<engine::RichTextLabel>();
    if (!label) continue;
    // A template keeps its authored text; its copies show the translation.
    auto translated = dictionary ? dictionary->DcLanguages.find(label->text())
                                 : std::unordered_map<std::string, std::string>::const_iterator{};
    // The dictionary is tested first, so the empty iterator made without one is never compared.
    bool known = dictionary && translated != dictionary->DcLanguages.end();
    Prepare(language, known ? translated->second : label->text());
  }
}

// Find asks the kept list before the disk, so a new recording of a kept text is heard only after
// this call or once its entry has dropped out.
void NarrationVoices::Forget() {
  KeptVoices().clear();
  Told().clear();
}

}  // namespace Storybook
