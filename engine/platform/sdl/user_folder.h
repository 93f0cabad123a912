#pragma once
// The platform's per-user folder for an application's saves.
#include <filesystem>

namespace engine {

/// The folder the platform keeps for `application` of `organisation` (SDL's
/// preference path, which SDL creates; on a desktop Linux under
/// XDG_DATA_HOME, or the home folder's .local/share when that is empty or
/// relative); empty, with a message, when the platform has none.
[[nodiscard]] std::filesystem::path PerUserFolder(const char* organisation,
                                                  const char* application);

}  // namespace engine
