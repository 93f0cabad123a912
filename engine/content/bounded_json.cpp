/*
 * Scans the raw bytes for bracket depth before the JSON parser sees them, and turns a failure of
 * either step into an error text with no value. The scan follows strings and escapes but does not
 * judge syntax, which is left to the parser.
 */
#include "engine/content/bounded_json.h"

namespace engine {

std::optional<std::string> JsonNestingProblem(std::string_view bytes, int maxDepth) {
  int depth = 0;
  int line = 1;
  std::size_t lineStart = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\n') {
      ++line;
      lineStart = i + 1;
    }
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 2, "[[[" is refused at its third bracket, column 3; columns count bytes,
      // not characters.
      if (++depth > maxDepth)
        return "nesting deeper than " + std::to_string(maxDepth) +
               " levels of lists and objects at line " + std::to_string(line) + ", column " +
               std::to_string(i - lineStart + 1);
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Stray closers are ignored, so they cannot push the depth below zero and hide later nesting
      // from the limit.
      --depth;
    }
  }
  return std::nullopt;
}

std::optional<nlohmann::json> ParseJsonSafely(std::string_view bytes, std::string& error,
                                              int maxDepth) {
  if (auto problem = JsonNestingProblem(bytes, maxDepth)) {
    error = *problem;
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(bytes);
  } catch (const nlohmann::json::exception& e) {
    // The library's messages start with "[json.exception.parse_error.101] ".
    std::string what = e.what();
    std::size_t text = what.find("] ");
    error = text == std::string::npos ? what : what.substr(text + 2);
    return std::nullopt;
  }
}

}  // namespace engine
