#pragma once
// Where the book finds the voice of a text it types: a grown-up's recording
// in the data folder first, then the built-in voice under "voices/" (a clip
// and its word times, made by tools/voice). Voices are read when their spread
// is about to show and a few are kept, so a book's length costs nothing.
#include <filesystem>
#include <memory>
#include <string>

#include "game/localisation/e_language.h"
#include "game/storybook/narration/word_timing.h"

namespace engine {
class AudioClip;
class SceneObject;
}  // namespace engine

namespace Storybook {

// One text's voice: the clip and when each word is said in it.
struct NarrationVoice {
  std::shared_ptr<engine::AudioClip> clip;
  WordTimes times;
  bool recorded = false;  // a grown-up's recording, paced by its syllables
};

class NarrationVoices {
 public:
  // The preference that switches reading aloud: 1 (the default) reads, 0 not.
  static inline const std::string kReadAloudKey = "LerParaMim";
  [[nodiscard]] static bool ReadAloud();
  static void SetReadAloud(bool on);

  // "pt", "en" or "es": the voice folder of a language (Portuguese without one).
  [[nodiscard]] static std::string LanguageCode(_eLanguage language);
  // The language of the scene's labels (Portuguese without a dictionary).
  [[nodiscard]] static _eLanguage CurrentLanguage();

  // The voice of a text in a language, or nothing: no voice for it, or a
  // missing or damaged file (said once in the log per text).
  [[nodiscard]] static std::shared_ptr<const NarrationVoice> Find(_eLanguage language,
                                                                  const std::string& text);
  // Reads the voice ahead, for a spread about to show.
  static void Prepare(_eLanguage language, const std::string& text);
  // Reads ahead the voices of every typewriter text on a page template.
  static void PreparePage(const engine::SceneObject& page);
  // Forgets what is kept (a recording changed, or tests).
  static void Forget();

  // The file of a grown-up's recording of a text, in the data folder.
  [[nodiscard]] static std::filesystem::path RecordingFile(_eLanguage language,
                                                           const std::string& text);
};

}  // namespace Storybook
