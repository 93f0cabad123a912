#pragma once
// What a script says about how it starts, so it runs alone and repeats:
//   {"scene": "Physics_Demo", "seed": 7, "saved": {...}, "steps": [...]}
// The command line's --scene and --seed, when given, win over these. "saved"
// is the saved state the run starts from (the language, preferences, ...):
// the engine only checks that it is an object; the app writes it into the
// fresh data folder before the first scene loads.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

struct ScriptStart {
  std::optional<std::string> scene;     ///< the scene the script starts in
  std::optional<std::uint32_t> seed;    ///< the random generator's seed
  std::optional<nlohmann::json> saved;  ///< the saved state to start from
};

/// Reads the start fields of a script document (a bare list of steps has none);
/// a message when one of them is malformed.
[[nodiscard]] std::optional<std::string> ReadScriptStart(const nlohmann::json& script,
                                                         ScriptStart& out);

}  // namespace engine
