/*
 * Maps a language to its resource name and turns that resource into a list of phrases.
 * LoadDictionaryText joins the folder and the name, loads the text and splits it; callers must
 * check found, since an existing but empty text also gives no lines.
 */
#include "game/localisation/language_dictionary.h"

#include "engine/content/resources.h"

namespace Storybook {

std::string LanguageName(_eLanguage language) {
  switch (language) {
    case _eLanguage::NaoEscolhido:
      return "NaoEscolhido";
    case _eLanguage::Portugues:
      return "Portugues";
    case _eLanguage::English:
      return "English";
    case _eLanguage::Español:
      return "Español";
  }
  return std::to_string(static_cast<int32_t>(language));
}

std::vector<std::string> SplitDictionaryLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t lineStart = 0;
  std::size_t i = 0;
  // Ends the current line at i, skips the break and starts the next line after it; a line of no
  // length is not stored.
  auto cut = [&](std::size_t breakLength) {
    if (i > lineStart) lines.emplace_back(text.substr(lineStart, i - lineStart));
    i += breakLength;
    lineStart = i;
  };
  while (i < text.size()) {
    std::string_view rest = text.substr(i);
    // Two-character breaks are tried first so that neither half is left in a phrase: "a\r\n\r\nb"
    // gives "a" and "b".
    if (rest.starts_with("\r\n") || rest.starts_with("\n\r"))
      cut(2);
    else if (rest.front() == '\n')
      cut(1);
    else
      ++i;
  }
  // The last line needs no break after it.
  if (text.size() > lineStart) lines.emplace_back(text.substr(lineStart));
  return lines;
}

DictionaryText LoadDictionaryText(const std::string& folder, _eLanguage language) {
  std::shared_ptr<engine::TextAsset> asset =
      engine::Resources::Load<engine::TextAsset>(folder + LanguageName(language));
  if (!asset) return {};
  return {true, SplitDictionaryLines(asset->text)};
}

}  // namespace Storybook
