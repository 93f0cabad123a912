#pragma once
// The dictionary texts: one text per language, phrases on parallel lines.
// These helpers read them; the scene's _Language decides what to do with them.
#include <string>
#include <string_view>
#include <vector>

#include "game/localisation/e_language.h"

namespace Storybook {

// The value's name as the dictionary resources and the language dropdown use
// it ("Portugues", "English", "Español"); an unknown value gives its number.
[[nodiscard]] std::string LanguageName(_eLanguage language);

// The text cut into lines. At each place the first of "\r\n", "\n\r" and "\n"
// that matches is one break, so a lone "\r" stays inside its line. Empty
// lines are dropped; nothing else is trimmed.
[[nodiscard]] std::vector<std::string> SplitDictionaryLines(std::string_view text);

// A language's dictionary lines read from its text resource, or nothing when
// the resource is missing (the resource loader has logged it).
struct DictionaryText {
  bool found = false;
  std::vector<std::string> lines;
};
[[nodiscard]] DictionaryText LoadDictionaryText(const std::string& folder, _eLanguage language);

}  // namespace Storybook
