#pragma once
// The saved state a script starts from, written into the data folder as the
// app itself would have saved it, so every script runs alone from a fresh
// folder:
//   "saved": {"language": "English",
//             "preferences": {"Decisions": 1},
//             "leaves": 12,
//             "stories": {"Basquete": {"scene": "Basquete_Game_1", "decisions": 1,
//                                      "finished": false}}}
// Every part is optional.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

/// Writes `saved`; a message (and nothing written) when a part is malformed.
[[nodiscard]] std::optional<std::string> WriteSavedState(const nlohmann::json& saved);

}  // namespace app
