/*
 * Turns a page text into its spoken form, names its voice by a hash of that form, and works out
 * when each typed letter may appear. Word times come from a timing file through ParseWordTimes or
 * are estimated by SyllableTimes; LetterRevealTimes then spreads them over the letters. The steps
 * agree only if they split words alike, so tags never break a word and any run of spaces counts as
 * one gap.
 */
#include "game/storybook/narration/word_timing.h"

#include <algorithm>
#include <cstdio>

#include "engine/content/bounded_json.h"
#include "engine/render/text_utf8.h"

namespace Storybook {
namespace {

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v';
}

// The tag that starts at `from` ("<" ... ">" without another "<" inside) ends
// at the returned index of its ">", or npos when `from` starts no tag.
template <class Text>
std::size_t TagEnd(const Text& text, std::size_t from) {
  if (text[from] != '<') return Text::npos;
  for (std::size_t i = from + 1; i < text.size(); ++i) {
    if (text[i] == '>') return i;
    if (text[i] == '<') return Text::npos;
  }
  return Text::npos;
}

// Counts groups of vowels, accented ones included; at least one a word.
int Syllables(const std::string& word) {
  static const std::u32string kVowels = U"aeiouyáàâãéêíóôõúüAEIOUYÁÀÂÃÉÊÍÓÔÕÚÜ";
  int count = 0;
  bool inVowel = false;
  std::size_t pos = 0;
  while (pos < word.size()) {
    char32_t c = engine::utf8::Next(word, pos);
    bool vowel = kVowels.find(c) != std::u32string::npos;
    // Only the first vowel of a run counts: "história" gives 3 and "leão" gives 1.
    if (vowel && !inVowel) ++count;
    inVowel = vowel;
  }
  return std::max(count, 1);
}

}  // namespace

// Tags go in a first pass and spaces in a second, so spaces on both sides of a tag still merge: "a
// <b> c" becomes "a c". A "<" that starts no tag is kept as text.
std::string SpokenText(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t end = TagEnd(text, i);
    if (end != std::string_view::npos) {
      i = end;
      continue;
    }
    plain.push_back(text[i]);
  }
  std::string out;
  bool space = false;
  for (char c : plain) {
    if (IsSpace(static_cast<unsigned char>(c))) {
      // A space is only remembered here and written before the next visible byte, which leaves
      // none at either end.
      space = !out.empty();
      continue;
    }
    if (space) out.push_back(' ');
    space = false;
    out.push_back(c);
  }
  return out;
}

std::string VoiceKey(std::string_view text) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (char c : SpokenText(text)) {
    // Without the cast, a negative char from an accented letter would be sign-extended and change
    // the upper bits of the hash.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001B3ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

// Expects the output of SpokenText; a double space would yield an empty word. After the last word
// `at` is one past the size, which ends the loop.
std::vector<std::string> SpokenWords(const std::string& spoken) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at <= spoken.size() && !spoken.empty()) {
    std::size_t space = spoken.find(' ', at);
    if (space == std::string::npos) space = spoken.size();
    words.push_back(spoken.substr(at, space - at));
    at = space + 1;
  }
  return words;
}

std::optional<WordTimes> ParseWordTimes(std::string_view json, const std::string& spoken) {
  std::string error;
  std::optional<nlohmann::json> doc = engine::ParseJsonSafely(json, error);
  if (!doc || !doc->is_object()) return std::nullopt;
  const auto text = doc->find("text");
  const auto length = doc->find("length");
  const auto words = doc->find("words");
  // The text must match exactly, so timings made for an earlier wording of the page are turned
  // down.
  if (text == doc->end() || !text->is_string() || *text != spoken) return std::nullopt;
  if (length == doc->end() || !length->is_number() || words == doc->end() || !words->is_array())
    return std::nullopt;
  WordTimes out{spoken, length->get<double>(), {}};
  if (!(out.length >= 0)) return std::nullopt;
  double last = 0;
  for (const nlohmann::json& pair : *words) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
      return std::nullopt;
    double start = pair[0].get<double>();
    double end = pair[1].get<double>();
    // Starts may not go back, but words may overlap, because `last` holds the previous start and
    // not its end. The small margins allow for rounding, and the negated tests also refuse NaN.
    if (!(start >= last - 1e-6) || !(end >= start) || end > out.length + 1e-3) return std::nullopt;
    out.words.emplace_back(start, end);
    last = start;
  }
  if (out.words.size() != SpokenWords(spoken).size()) return std::nullopt;
  return out;
}

WordTimes SyllableTimes(const std::string& spoken, double length) {
  WordTimes out{spoken, length, {}};
  std::vector<std::string> words = SpokenWords(spoken);
  int total = 0;
  for (const std::string& word : words) total += Syllables(word);
  double at = 0;
  for (const std::string& word : words) {
    // For "o gato" in 3 seconds the counts are 1 and 2, giving [0, 1] and [1, 3].
    double span = total > 0 ? length * Syllables(word) / total : 0;
    out.words.emplace_back(at, at + span);
    at += span;
  }
  return out;
}

std::optional<std::vector<double>> LetterRevealTimes(const std::u32string& letters,
                                                     const WordTimes& times) {
  // Each letter's word and place in it; -1 for spaces and tags.
  struct Place {
    int word = -1;
    int index = 0;
  };
  std::vector<Place> places(letters.size());
  std::vector<int> wordLetters;
  bool inWord = false;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    std::size_t tagEnd = TagEnd(letters, i);
    if (tagEnd != std::u32string::npos) {
      i = tagEnd;  // A tag neither starts nor ends a word.
      continue;
    }
    if (IsSpace(letters[i])) {
      inWord = false;
      continue;
    }
    if (!inWord) wordLetters.push_back(0);
    inWord = true;
    places[i] = {static_cast<int>(wordLetters.size()) - 1, wordLetters.back()++};
  }
  // Words are paired by position alone, so a differing count would put times on the wrong words.
  if (wordLetters.size() != times.words.size()) return std::nullopt;

  // Letter times are never below 0, because `last` starts there; that leaves -1 free for "not set
  // yet" and -2 for "space".
  std::vector<double> reveal(letters.size(), -1);
  double last = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (places[i].word < 0) continue;
    auto [start, end] = times.words[static_cast<std::size_t>(places[i].word)];
    double share = static_cast<double>(places[i].index) /
                   wordLetters[static_cast<std::size_t>(places[i].word)];
    // The first letter falls on the word's start and the last one before its end: four letters
    // over [1, 3] get 1, 1.5, 2 and 2.5. The max keeps times from going back when words overlap.
    reveal[i] = last = std::max(last, start + (end - start) * share);
  }
  // Tags take the time of the letter after them, spaces of the one before.
  double next = last;
  // Walks backwards so that the following letter's time is known when a tag is met; tags after the
  // last letter take that letter's time.
  for (std::size_t i = letters.size(); i-- > 0;) {
    if (reveal[i] >= 0) {
      next = reveal[i];
      continue;
    }
    bool space = IsSpace(letters[i]);
    reveal[i] = space ? -2 : next;
  }
  // Leading spaces have nothing before them and get 0.
  double before = 0;
  for (double& t : reveal) {
    if (t == -2) t = before;
    before = t;
  }
  return reveal;
}

}  // namespace Storybook
