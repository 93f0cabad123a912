#pragma once
// Crash-safe whole-file writes for saves and preferences: a reader sees either
// the old bytes or the new bytes, never a half-written mix.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Replaces `target` with exactly `bytes` (creating parent folders). The bytes
/// go to a temporary file in the same folder, are flushed to disk and renamed
/// over the target, so a crash leaves the old or the new content. On failure
/// the error is logged, the old file is left as it was, no temporary file is
/// left behind, and false is returned.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

/// Runs `flush` after every write that replaced its file (none by default):
/// where files live in memory until the platform stores them (a browser
/// page's), each save is stored as soon as it is complete.
void SetAfterWrite(std::function<void()> flush);

/// The file that proves a folder can be written (made and removed at once);
/// named after this process so a crash in between leaves a file the next
/// start recognises and removes.
[[nodiscard]] std::filesystem::path WriteCheckFileIn(const std::filesystem::path& folder);

/// Removes the temporary files that writes cut short (by a crash or a kill)
/// left in `folder`, write checks included: those whose writing process is
/// gone, or that are older than a minute. Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

/// The file's complete contents, or nullopt (not logged) when it is missing,
/// not a readable file, or a read fails part way.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
