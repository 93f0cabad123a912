#pragma once
// What the book needs to read a text aloud in step with its typing: the text
// as spoken, the name of its voice, and when each word is said.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Storybook {

// When each word of a spoken text is said: [start, end] in seconds from the
// start of its clip, one pair per space-separated word of `text`.
struct WordTimes {
  std::string text;
  double length = 0;
  std::vector<std::pair<double, double>> words;
};

// A page text as it is spoken: without its rich-text tags, with its runs of
// spaces made one and none at the ends.
[[nodiscard]] std::string SpokenText(std::string_view text);
// The name of a text's voice files: FNV-1a (64 bits) of its spoken UTF-8
// bytes in 16 hex digits; the voice generator names its files the same way.
[[nodiscard]] std::string VoiceKey(std::string_view text);
// The words of a spoken text, split at its spaces.
[[nodiscard]] std::vector<std::string> SpokenWords(const std::string& spoken);

// A timing file's content, or nothing when it is not one for `spoken` (not
// JSON, another text, a word count that differs, times out of order).
[[nodiscard]] std::optional<WordTimes> ParseWordTimes(std::string_view json,
                                                      const std::string& spoken);

// Times for a recording that has none of its own: its length spread over the
// words by their syllables, so that long words take longer.
[[nodiscard]] WordTimes SyllableTimes(const std::string& spoken, double length);

// For each letter of `letters` (the code points being typed, tags included),
// the time from the voice's start at which the typewriter step that ends on it
// may run: a word's letters are spread over its spoken time, a tag goes with
// the letter after it, a space with the letter before. Nothing when the words
// of the letters are not the words of the times.
[[nodiscard]] std::optional<std::vector<double>> LetterRevealTimes(const std::u32string& letters,
                                                                   const WordTimes& times);

}  // namespace Storybook
