#include "engine/platform/sdl/user_folder.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

fs::path PerUserFolder(const char* organisation, const char* application) {
#if defined(__linux__) && !defined(__ANDROID__)
  // An empty or relative XDG_DATA_HOME counts as unset; SDL would put the
  // saves under "/<organisation>" at the root (or fail and leave them in the
  // working folder) instead of the home folder's .local/share.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] != '/') {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
      const passwd* user = ::getpwuid(::getuid());
      home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home != nullptr && home[0] == '/')
      return fs::path(home) / ".local" / "share" / organisation / application;
  }
#endif
  char* path = SDL_GetPrefPath(organisation, application);
  if (path == nullptr) {
    Log::Warning(std::string("The platform has no per-user folder for saves: ") + SDL_GetError());
    return {};
  }
  fs::path folder = fs::path(path).lexically_normal();
  SDL_free(path);
  return folder.has_filename() ? folder : folder.parent_path();
}

}  // namespace engine
