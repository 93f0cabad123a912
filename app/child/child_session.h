#pragma once
// Plays a game level as the modelled child, try after try: it plays until the
// win or the lose panel opens, taps "try again" (the green button) on a loss
// and stops after a win or its last try. A pause panel opened by a stray tap
// is closed with its green button.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class RenderService;
class Runtime;
class ScriptPorts;
}  // namespace engine

namespace child {

struct ChildOutcome {
  bool won = false;
  int tries = 0;  ///< tries played, the winning one included; 0 when no child plays the scene
};

/// Plays the scene already loaded in `runtime`, feeding the pointer through
/// `ports` each frame of `frameSeconds`; with a folder, a screenshot every
/// half second of play goes there (to watch the child).
ChildOutcome PlayAsChild(engine::Runtime& runtime, engine::RenderService& render,
                         engine::ScriptPorts& ports, std::uint32_t seed, int mostTries,
                         double frameSeconds,
                         const std::optional<std::filesystem::path>& screenshots = {});

}  // namespace child
