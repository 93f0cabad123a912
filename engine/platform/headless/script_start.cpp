/*
 * Reads the optional "scene", "seed" and "saved" fields of a script, stopping at the first
 * malformed one.
 */
#include "engine/platform/headless/script_start.h"

#include <limits>

namespace engine {

std::optional<std::string> ReadScriptStart(const nlohmann::json& script, ScriptStart& out) {
  // Cleared first, so a runner that loads a second script keeps nothing from the one before.
  out = {};
  if (!script.is_object()) return std::nullopt;
  if (script.contains("scene")) {
    const auto& scene = script["scene"];
    if (!scene.is_string() || scene.get<std::string>().empty())
      return "\"scene\" is the name of a scene of the build list";
    out.scene = scene.get<std::string>();
  }
  if (script.contains("seed")) {
    const auto& seed = script["seed"];
    // Negative and fractional numbers are not stored as unsigned, so -1 and 7.0 are refused; the
    // bound makes the cast to 32 bits lossless.
    if (!seed.is_number_unsigned() ||
        seed.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
      return "\"seed\" is a whole number from 0 to 4294967295";
    out.seed = static_cast<std::uint32_t>(seed.get<std::uint64_t>());
  }
  if (script.contains("saved")) {
    if (!script["saved"].is_object()) return "\"saved\" is an object of saved values";
    out.saved = script["saved"];
  }
  return std::nullopt;
}

}  // namespace engine
