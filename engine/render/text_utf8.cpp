/*
 * Decodes, encodes and measures UTF-8 without failing on broken input. Counting, cutting and
 * cleaning all step through Next(), so they agree on where a character ends and on what a
 * malformed or unfinished sequence is.
 */
#include "engine/render/text_utf8.h"

namespace engine::utf8 {

char32_t Next(std::string_view text, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t extra = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
    // The smallest value that needs this length. The bytes C0 80 decode to 0, which is below 0x80,
    // so this overlong form is refused at the end.
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
    minimum = 0x10000;
  } else {
    // A continuation byte with no lead, or a byte that cannot start a sequence.
    ++pos;
    return kReplacement;
  }
  for (std::size_t i = 1; i <= extra; ++i) {
    if (pos + i >= text.size()) {
      // Every byte so far belongs to the sequence: the rest is not there yet.
      pos = text.size();
      return kCutShort;
    }
    unsigned char c = byte(pos + i);
    // Moves past the lead only, so the byte that broke the sequence is read on its own: C3 41
    // gives a replacement and then "A".
    if ((c & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (c & 0x3F);
  }
  pos += extra + 1;
  // Overlong forms, surrogates and values beyond U+10FFFF have been stepped over whole, so each
  // gives one replacement.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size();)
    if (Next(text, pos) != kCutShort) ++count;
  return count;
}

std::size_t OffsetOf(std::string_view text, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < count && pos < text.size(); ++i) {
    std::size_t before = pos;
    // Returns the offset before the unfinished sequence, so a prefix leaves its bytes out.
    if (Next(text, pos) == kCutShort) return before;
  }
  return pos;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
  return text.substr(0, OffsetOf(text, count));
}

std::string Sanitize(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t before = pos;
    char32_t cp = Next(text, pos);
    if (cp == kCutShort) break;
    if (cp == kReplacement)
      Append(out, kReplacement);
    else
      out.append(text.substr(before, pos - before));
  }
  return out;
}

}  // namespace engine::utf8
