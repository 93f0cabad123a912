/*
 * Lets a grown-up browse the stories and record, hear or delete a voice for each page. Switching
 * on loads the story lists and shows the first page; the arrows move through them and Show
 * refreshes the labels. While the microphone button is held, OnFrame gathers samples into
 * `captured_`; letting go checks them and writes the page's WAV file. `recording_` guards the
 * flow: browsing, listening and deleting do nothing while it is set, so the page shown at the end
 * of a recording is the one it began on.
 */
#include "game/storybook/narration/story_recorder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/pcm_sound.h"
#include "engine/content/bounded_json.h"
#include "engine/content/registry.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"
#include "engine/render/text_graphic.h"
#include "game/audio/cl_audio_type.h"
#include "game/audio/si_audio_manger.h"
#include "game/localisation/language.h"
#include "game/storybook/narration/narration_voices.h"

namespace Storybook {
namespace {

constexpr const char* kStoriesFolder = "voices/stories";
// This order is shared by each story's names and texts, by LanguageIndex and by the list in
// _ApagarHistoria; changing it in one place would pair texts with the wrong language.
constexpr const char* kLanguages[] = {"pt", "en", "es"};
// Shorter than this is a slip of the finger, not a reading.
constexpr double kShortest = 0.3;
// Quieter than this all through is no sound at all.
constexpr float kSilence = 0.001f;

void SetLabel(const engine::Ref<engine::TextGraphic>& label, const std::string& text) {
  if (engine::TextGraphic* shown = label.Get()) shown->SetText(text);
}

// The Portuguese message is itself the lookup key, and is shown as it stands when there is no
// dictionary or the lookup gives an empty text.
std::string Translated(const std::string& portuguese) {
  _Language* dictionary = _Language::_.Get();
  if (!dictionary) return portuguese;
  std::string text = dictionary->_AtualizarPalavraCriadaAposAtualizacao(portuguese);
  return text.empty() ? portuguese : text;
}

}  // namespace

// Gives the column in `kLanguages` order; a language without a column of its own falls back to
// Portuguese, so the result is always a valid index from 0 to 2.
int StoryRecorder::LanguageIndex(_eLanguage language) {
  switch (language) {
    case _eLanguage::English:
      return 1;
    case _eLanguage::Español:
      return 2;
    default:
      return 0;
  }
}

void StoryRecorder::LoadStories() {
  stories_.clear();
  engine::FileSystem* files = engine::Resources::files();
  if (!files) return;
  for (const std::string& name : files->List(kStoriesFolder)) {
    // The length is checked first because `size() - 5` would wrap around for a shorter name and
    // make substr throw.
    if (name.size() < 5 || name.substr(name.size() - 5) != ".json") continue;
    const std::string path = std::string(kStoriesFolder) + "/" + name;
    std::optional<std::string> bytes = files->Read(path);
    std::string error;
    std::optional<nlohmann::json> doc =
        bytes ? engine::ParseJsonSafely(*bytes, error) : std::nullopt;
    Story story;
    // A missing "texts" yields a null value here, which is no array, so the loop below can index
    // "texts" knowing that it exists.
    bool readable = doc && doc->is_object() && doc->value("texts", nlohmann::json()).is_array();
    if (readable) {
      story.name = doc->value("story", std::string());
      const nlohmann::json names = doc->value("names", nlohmann::json::object());
      for (const char* lang : kLanguages)
        story.names.push_back(names.is_object() ? names.value(lang, story.name) : story.name);
      for (const nlohmann::json& row : (*doc)["texts"]) {
        if (!row.is_object()) continue;
        std::vector<std::string> texts;
        for (const char* lang : kLanguages) {
          auto text = row.find(lang);
          // A missing or non-text translation becomes an empty string instead of being left out,
          // so each row has three columns and PageText can index it by language.
          texts.push_back(text != row.end() && text->is_string() ? text->get<std::string>() : "");
        }
        story.texts.push_back(std::move(texts));
      }
    }
    // Stories without a single usable text are dropped too; page 0 therefore exists in every story
    // kept, which PageText and Show rely on.
    if (!readable || story.texts.empty()) {
      engine::Log::Warning("Lista de textos da história ilegível: " + path, this);
      continue;
    }
    stories_.push_back(std::move(story));
  }
}

std::string StoryRecorder::PageText() const {
  if (stories_.empty()) return {};
  const Story& story = stories_[static_cast<std::size_t>(story_)];
  int lang = LanguageIndex(NarrationVoices::CurrentLanguage());
  return story.texts[static_cast<std::size_t>(page_)][static_cast<std::size_t>(lang)];
}

void StoryRecorder::Show() {
  if (stories_.empty()) {
    SetLabel(historia, "");
    SetLabel(pagina, "");
    SetLabel(texto, "");
    return;
  }
  const Story& story = stories_[static_cast<std::size_t>(story_)];
  int lang = LanguageIndex(NarrationVoices::CurrentLanguage());
  SetLabel(historia, story.names[static_cast<std::size_t>(lang)]);
  SetLabel(pagina, std::to_string(page_ + 1) + " / " + std::to_string(story.texts.size()));
  SetLabel(texto, PageText());
  std::error_code ignored;
  // The error-code overload does not throw; a file that cannot be checked counts as not recorded.
  bool recorded = std::filesystem::exists(
      NarrationVoices::RecordingFile(NarrationVoices::CurrentLanguage(), PageText()), ignored);
  Say(recorded ? "Esta página já tem a sua voz" : "Segure o microfone e leia a página");
}

void StoryRecorder::Say(const std::string& portuguese) {
  SetLabel(mensagem, Translated(portuguese));
}

void StoryRecorder::OnSwitchOn() {
  LoadStories();
  // The list may have shrunk since the last time: index 2 with one story left becomes 0. The inner
  // max keeps the upper bound at 0 for an empty list, since clamp needs a range that is not
  // reversed.
  story_ = std::clamp(story_, 0, std::max(0, static_cast<int>(stories_.size()) - 1));
  page_ = 0;
  Show();
}

void StoryRecorder::_HistoriaAnterior() {
  if (stories_.empty() || recording_) return;
  int count = static_cast<int>(stories_.size());
  // Adding the count first keeps the value from going negative: with 3 stories, story 0 goes to (0
  // + 3 - 1) % 3 = 2, the last one. Pages, unlike stories, stop at their ends.
  story_ = (story_ + count - 1) % count;
  page_ = 0;
  Show();
}

void StoryRecorder::_HistoriaSeguinte() {
  if (stories_.empty() || recording_) return;
  story_ = (story_ + 1) % static_cast<int>(stories_.size());
  page_ = 0;
  Show();
}

void StoryRecorder::_PaginaAnterior() {
  if (stories_.empty() || recording_) return;
  page_ = std::max(0, page_ - 1);
  Show();
}

void StoryRecorder::_PaginaSeguinte() {
  if (stories_.empty() || recording_) return;
  int last = static_cast<int>(stories_[static_cast<std::size_t>(story_)].texts.size()) - 1;
  page_ = std::min(last, page_ + 1);
  Show();
}

double StoryRecorder::recordedSeconds() const {
  // Converted to double before dividing, so that parts of a second count; kShortest is compared
  // against this.
  return static_cast<double>(captured_.size()) / engine::Microphone::kSampleRate;
}

void StoryRecorder::_ComecarGravacao() {
  if (recording_ || stories_.empty()) return;
  // The narration channel is stopped before the microphone opens, so that a page being played is
  // not recorded along with the reader.
  if (CL_AudioType* narration = SI_AudioManger::_Narracao.get()) narration->Stop(false);
  if (!microphone_.Open()) {
    engine::Log::Warning("Sem microfone para gravar: " + microphone_.problem(), this);
    Say("Nenhum microfone encontrado");
    return;
  }
  captured_.clear();
  // Set only once the microphone is open; after a failed Open the button's release finds it false
  // and does nothing.
  recording_ = true;
  Say("Gravando... solte para terminar");
}

void StoryRecorder::StopRecording() {
  // The last samples are taken before Close, so what arrived since the previous frame is still
  // part of the recording.
  std::vector<float> rest = microphone_.Take();
  captured_.insert(captured_.end(), rest.begin(), rest.end());
  microphone_.Close();
  recording_ = false;
}

void StoryRecorder::OnFrame() {
  if (!recording_) return;
  std::vector<float> more = microphone_.Take();
  captured_.insert(captured_.end(), more.begin(), more.end());
  // Going over the limit ends the recording here without writing a file. `recording_` is then
  // false, so the later release of the button returns at once and leaves this message standing.
  if (recordedSeconds() > maxSeconds) {
    StopRecording();
    captured_.clear();
    engine::Log::Warning(
        "Gravação recusada: passou de " + std::to_string(int(maxSeconds)) + " segundos", this);
    Say("Gravação longa demais: no máximo 60 segundos");
  }
}

void StoryRecorder::_TerminarGravacao() {
  if (!recording_) return;
  StopRecording();
  // Too short, or only silence (a capture device that hears nothing).
  float loudest = 0;
  // Looks for the highest peak, with fabs because samples swing both ways. Either test is enough
  // to refuse: 0.2 seconds is dropped however loud it is, and so is a long take whose peak stays
  // under 0.001.
  for (float sample : captured_) loudest = std::max(loudest, std::fabs(sample));
  if (recordedSeconds() < kShortest || loudest < kSilence) {
    captured_.clear();
    Say("Nada foi gravado");
    return;
  }
  engine::PcmSound sound;
  sound.sampleRate = engine::Microphone::kSampleRate;
  sound.samples = std::move(captured_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  captured_.clear();
  std::filesystem::path file =
      NarrationVoices::RecordingFile(NarrationVoices::CurrentLanguage(), PageText());
  // Written whole or not at all: a failed write leaves the earlier recording.
  if (!engine::WriteFileAtomically(file, engine::EncodeWav(sound))) {
    Say("Não foi possível guardar a gravação");
    return;
  }
  // Reached only after a successful write; a failed one has already returned with its own message.
  NarrationVoices::Forget();
  Say("Gravado! Toque em ouvir");
}

void StoryRecorder::_Ouvir() {
  if (recording_ || stories_.empty()) return;
  std::filesystem::path file =
      NarrationVoices::RecordingFile(NarrationVoices::CurrentLanguage(), PageText());
  std::optional<std::string> bytes = engine::ReadWholeFile(file);
  // An unreadable file and bytes that give no clip both end as null and get the same message. The
  // member keeps a reference to the clip after this method returns.
  listening_ = bytes ? engine::AudioClip::FromBytes(file.string(), std::move(*bytes)) : nullptr;
  if (!listening_) {
    Say("Esta página ainda não foi gravada");
    return;
  }
  if (CL_AudioType* narration = SI_AudioManger::_Narracao.get()) narration->PlayAndKill(listening_);
}

void StoryRecorder::_ApagarHistoria() {
  if (recording_ || stories_.empty()) return;
  const Story& story = stories_[static_cast<std::size_t>(story_)];
  const _eLanguage languages[] = {_eLanguage::Portugues, _eLanguage::English, _eLanguage::Español};
  for (const auto& texts : story.texts)
    for (std::size_t i = 0; i < texts.size() && i < 3; ++i) {
      std::error_code ignored;
      // Pages never recorded have no file, which remove does not treat as an error, so the loop
      // needs no check beforehand.
      std::filesystem::remove(NarrationVoices::RecordingFile(languages[i], texts[i]), ignored);
    }
  NarrationVoices::Forget();
  Say("As gravações desta história foram apagadas");
}

void StoryRecorder::OnSwitchOff() {
  // Closes the microphone if the panel goes away in the middle of a hold; the samples are then
  // dropped without touching the page's file.
  if (recording_) StopRecording();
  captured_.clear();
}

void StoryRecorder::Describe(engine::ComponentType<StoryRecorder>& type) {
  // Starting and finishing a recording are not among these operations; HoldToRecord calls them
  // directly.
  type.Name("StoryRecorder")
      .Field("historia", &StoryRecorder::historia)
      .Field("pagina", &StoryRecorder::pagina)
      .Field("texto", &StoryRecorder::texto)
      .Field("mensagem", &StoryRecorder::mensagem)
      .Field("maxSeconds", &StoryRecorder::maxSeconds)
      .Operation("_HistoriaAnterior", &StoryRecorder::_HistoriaAnterior)
      .Operation("_HistoriaSeguinte", &StoryRecorder::_HistoriaSeguinte)
      .Operation("_PaginaAnterior", &StoryRecorder::_PaginaAnterior)
      .Operation("_PaginaSeguinte", &StoryRecorder::_PaginaSeguinte)
      .Operation("_Ouvir", &StoryRecorder::_Ouvir)
      .Operation("_ApagarHistoria", &StoryRecorder::_ApagarHistoria);
}

void HoldToRecord::OnPointerDown(engine::PointerEventData& /*data*/) {
  if (StoryRecorder* r = recorder.Get()) r->_ComecarGravacao();
}

void HoldToRecord::OnPointerUp(engine::PointerEventData& /*data*/) {
  if (StoryRecorder* r = recorder.Get()) r->_TerminarGravacao();
}

void HoldToRecord::OnPointerExit(engine::PointerEventData& /*data*/) {
  // Sliding off ends the recording just as letting go does. If a release follows,
  // _TerminarGravacao finds nothing recording and returns, so the two events cannot save twice.
  if (StoryRecorder* r = recorder.Get()) r->_TerminarGravacao();
}

void HoldToRecord::Describe(engine::ComponentType<HoldToRecord>& type) {
  type.Name("HoldToRecord").Field("recorder", &HoldToRecord::recorder);
}

}  // namespace Storybook
