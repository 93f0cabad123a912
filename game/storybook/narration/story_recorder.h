#pragma once
// "Gravar a história", behind the parents' gate: a grown-up reads a chosen
// story page by page in the current language. Holding the microphone button
// records (SDL's capture), letting go keeps the page's recording as its own
// file in the data folder (written whole or not at all); listening plays it,
// recording again replaces it, and a story's recordings can be deleted. A
// page takes at most `maxSeconds`; a longer recording is refused and the page
// keeps what it had. The book plays a page's recording instead of its
// built-in voice.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/microphone.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"
#include "game/localisation/e_language.h"

namespace engine {
class AudioClip;
class TextGraphic;
}  // namespace engine

namespace Storybook {

class StoryRecorder : public engine::Component {
 public:
  static void Describe(engine::ComponentType<StoryRecorder>& type);

  // Labels: the story's name, "3 / 24", the page's text and what happened.
  engine::Ref<engine::TextGraphic> historia;
  engine::Ref<engine::TextGraphic> pagina;
  engine::Ref<engine::TextGraphic> texto;
  engine::Ref<engine::TextGraphic> mensagem;
  // The longest recording a page takes, in seconds.
  float maxSeconds = 60;

  void _HistoriaAnterior();
  void _HistoriaSeguinte();
  void _PaginaAnterior();
  void _PaginaSeguinte();
  // Starts recording the shown page (the button is pressed).
  void _ComecarGravacao();
  // Keeps what was recorded for the shown page (the button is let go).
  void _TerminarGravacao();
  // Plays the shown page's recording on the narration channel.
  void _Ouvir();
  // Deletes every recording of the shown story, in every language.
  void _ApagarHistoria();

  [[nodiscard]] bool recording() const { return recording_; }
  [[nodiscard]] double recordedSeconds() const;
  // The shown page's text in the current language.
  [[nodiscard]] std::string PageText() const;

  void OnSwitchOn() override;
  void OnFrame() override;
  // Closing the panel while recording throws the unfinished recording away.
  void OnSwitchOff() override;

 private:
  struct Story {
    std::string name;
    std::vector<std::vector<std::string>> texts;  // per text: pt, en, es
    std::vector<std::string> names;               // pt, en, es
  };
  void LoadStories();
  void Show();
  void Say(const std::string& portuguese);
  void StopRecording();
  [[nodiscard]] static int LanguageIndex(_eLanguage language);

  std::vector<Story> stories_;
  int story_ = 0;
  int page_ = 0;
  engine::Microphone microphone_;
  bool recording_ = false;
  std::vector<float> captured_;
  std::shared_ptr<engine::AudioClip> listening_;
};

// The microphone button: pressing starts its recorder, letting go (or
// sliding off) ends it.
class HoldToRecord : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerExitHandler {
 public:
  static void Describe(engine::ComponentType<HoldToRecord>& type);

  engine::Ref<StoryRecorder> recorder;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
};

}  // namespace Storybook
