#pragma once
// Parsing JSON that comes from outside (content files, scripts) so that no
// file can hurt the app: nesting is bounded before a document is built, since
// copying, printing and walking a document recurse once per level, and no
// parser exception gets out.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Deepest nesting of lists and objects a file may have; real content stays
/// far below it.
inline constexpr int kMaxJsonNesting = 256;

/// Where the bytes nest lists and objects deeper than `maxDepth` ("nesting
/// deeper than 256 levels of lists and objects at line 3, column 9"), or nullopt.
/// Brackets inside strings do not count.
[[nodiscard]] std::optional<std::string> JsonNestingProblem(std::string_view bytes,
                                                            int maxDepth = kMaxJsonNesting);

/// The parsed document, or nullopt with `error` saying what is wrong: "parse
/// error at line 2, column 5: ...", a number beyond range, or too deep a
/// nesting. Never throws.
[[nodiscard]] std::optional<nlohmann::json> ParseJsonSafely(std::string_view bytes,
                                                            std::string& error,
                                                            int maxDepth = kMaxJsonNesting);

}  // namespace engine
