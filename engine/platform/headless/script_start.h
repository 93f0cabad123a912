#pragma once
// What a script says about how it starts, so it runs alone and repeats:
//   {"scene": "Physics_Demo", "seed": 7, "steps": [...]}
// The command line's --scene and --seed, when given, win over these.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {

struct ScriptStart {
  std::optional<std::string> scene;   ///< the scene the script starts in
  std::optional<std::uint32_t> seed;  ///< the random generator's seed
};

/// Reads the start fields of a script document (a bare list of steps has none);
/// a message when one of them is malformed.
[[nodiscard]] std::optional<std::string> ReadScriptStart(const nlohmann::json& script,
                                                         ScriptStart& out);

}  // namespace engine
