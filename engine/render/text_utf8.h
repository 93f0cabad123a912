#pragma once
// UTF-8 helpers shared by the text parser, the layout and the code that types
// texts out letter by letter. Texts are cut at arbitrary byte counts in places
// (a typewriter revealing a prefix), so every reader here tolerates a sequence
// that is cut short or malformed.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

/// The replacement character U+FFFD, written for bytes that are not UTF-8.
inline constexpr char32_t kReplacement = 0xFFFD;
/// What Next() yields for a sequence cut short by the end of the text.
inline constexpr char32_t kCutShort = 0x110000;

/// Decodes the code point starting at `pos` (< size) and moves `pos` past it.
/// A malformed byte yields kReplacement and moves one byte; a sequence cut
/// short at the end of the text yields kCutShort and moves to the end.
char32_t Next(std::string_view text, std::size_t& pos);

/// Appends the UTF-8 form of a code point.
void Append(std::string& out, char32_t codePoint);

/// The number of code points (a malformed byte counts as one, a sequence cut
/// short at the end counts as none).
[[nodiscard]] std::size_t Length(std::string_view text);

/// The byte offset just past the first `count` code points (the text's size
/// when it has fewer).
[[nodiscard]] std::size_t OffsetOf(std::string_view text, std::size_t count);

/// The first `count` code points, never ending inside a sequence.
[[nodiscard]] std::string_view Prefix(std::string_view text, std::size_t count);

/// Well-formed UTF-8: malformed bytes become U+FFFD and a sequence cut short at
/// the end is dropped.
[[nodiscard]] std::string Sanitize(std::string_view text);

}  // namespace engine::utf8
