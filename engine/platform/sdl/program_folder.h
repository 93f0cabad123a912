#pragma once
// Where the running program's executable lies, so an installed copy finds
// the content installed beside it wherever it is started from.
#include <filesystem>
#include <optional>

namespace engine {

/// The folder of the running executable; nothing when the system does not say.
[[nodiscard]] std::optional<std::filesystem::path> ProgramFolder();

}  // namespace engine
