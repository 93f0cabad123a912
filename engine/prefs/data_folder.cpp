/*
 * Keeps one folder choice for the whole process, guarded by a mutex. SetPath, or the first call to
 * Path, hands a candidate to Use, which tests it with ProblemWith and then either adopts it or
 * switches to a temporary folder removed at exit. Resolve and ResolveDefault only choose a path
 * and never touch the shared state, so Path can call Resolve while it holds the mutex.
 */
#include "engine/prefs/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct FolderState {
  std::mutex mutex;
  std::optional<fs::path> folder;
  fs::path temporary;  // this run's stand-in folder, once one was needed
};

// Built on first use, so it is ready for callers that run during static initialisation. It also
// exists before the exit handler is registered, so it is destroyed only after that handler has
// run.
FolderState& State() {
  static FolderState state;
  return state;
}

// Also folds dot segments without consulting the disk: "saves/../data" under /home/a becomes
// /home/a/data. If the working folder cannot be found, the path is kept as given.
fs::path Absolute(const fs::path& path) {
  std::error_code ec;
  fs::path absolute = fs::absolute(path, ec);
  return ec ? path : absolute.lexically_normal();
}

void RemoveTemporaryFolder() {
  std::error_code ignored;
  if (!State().temporary.empty()) fs::remove_all(State().temporary, ignored);
}

// A private folder for this run only; empty when even that fails.
fs::path MakeTemporaryFolder() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "storybook-data-XXXXXX").string();
  // mkdtemp fills in the X characters in place, so the pattern then holds the real folder name.
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  static bool registered = false;
  if (!registered) {
    registered = true;
    std::atexit(RemoveTemporaryFolder);
  }
  return pattern;
}

// Call with the mutex held.
bool Use(FolderState& state, const fs::path& path) {
  fs::path folder = Absolute(path);
  std::optional<std::string> problem = DataFolder::ProblemWith(folder);
  if (!problem) {
    state.folder = folder;
    int removed = RemoveStaleTemporaryFiles(folder);
    if (removed > 0)
      Log::Info("Removed " + std::to_string(removed) +
                " temporary files of saves that were cut short in " + folder.string());
    return true;
  }
  // One temporary folder serves the whole run, so a second unusable path keeps the saves already
  // made there.
  if (state.temporary.empty()) state.temporary = MakeTemporaryFolder();
  if (state.temporary.empty()) {
    // Nowhere to write at all: keep the chosen path so writes fail loudly.
    state.folder = folder;
    Log::Error("The data folder " + folder.string() + " cannot be used (" + *problem +
               ") and no temporary folder could be made: nothing will be saved");
    return false;
  }
  state.folder = state.temporary;
  Log::Error("The data folder " + folder.string() + " cannot be used (" + *problem +
             "); the reader's choices are kept only until the app ends");
  return false;
}

}  // namespace

std::optional<std::string> DataFolder::ProblemWith(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return "it cannot be created: " + ec.message();
  if (!fs::is_directory(folder, ec)) return "it is not a folder";
  fs::directory_iterator listing(folder, ec);
  if (ec) return "it cannot be listed: " + ec.message();
  fs::path probe = WriteCheckFileIn(folder);
  // O_TRUNC rather than O_EXCL: a leftover check file with the same process id must not make the
  // folder look unwritable.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return "it cannot be written: " + std::system_category().message(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return std::nullopt;
}

fs::path DataFolder::Path() {
  FolderState& state = State();
  std::lock_guard lock(state.mutex);
  // Use sets the folder on every path, even when it returns false, so the dereference below always
  // has a value.
  if (!state.folder) Use(state, Resolve(std::nullopt));
  return *state.folder;
}

bool DataFolder::SetPath(const fs::path& path) {
  FolderState& state = State();
  std::lock_guard lock(state.mutex);
  return Use(state, path);
}

bool DataFolder::InTemporaryFolder() {
  FolderState& state = State();
  std::lock_guard lock(state.mutex);
  // The temporary path stays recorded after a later SetPath succeeds, so only the comparison tells
  // which folder is current.
  return state.folder && !state.temporary.empty() && *state.folder == state.temporary;
}

fs::path DataFolder::ResolveDefault(const std::optional<fs::path>& commandLine,
                                    const char* envVarName, fs::path platformDefault) {
  if (commandLine && !commandLine->empty()) return *commandLine;
  if (envVarName != nullptr) {
    const char* fromEnvironment = std::getenv(envVarName);
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  }
  if (!platformDefault.empty()) return platformDefault;
  std::error_code ec;
  fs::path working = fs::current_path(ec);
  return (ec ? fs::path(".") : working) / "data";
}

fs::path DataFolder::Resolve(const std::optional<fs::path>& commandLine,
                             const PlatformFolder& platformFolder) {
  const char* fromEnvironment = std::getenv(kEnvironmentVariable);
  // These are the same tests ResolveDefault makes, so the platform is asked only when its answer
  // would be used.
  bool named = (commandLine && !commandLine->empty()) ||
               (fromEnvironment != nullptr && *fromEnvironment != '\0');
  fs::path platform = named || !platformFolder ? fs::path() : platformFolder();
  return ResolveDefault(commandLine, kEnvironmentVariable, platform);
}

}  // namespace engine
