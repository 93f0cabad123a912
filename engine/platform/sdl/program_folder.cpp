/*
 * Copies SDL's base path, then frees SDL's string; a null path gives nullopt.
 */
#include "engine/platform/sdl/program_folder.h"

#include <SDL.h>

namespace engine {

std::optional<std::filesystem::path> ProgramFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return std::nullopt;
  std::filesystem::path folder(base);
  SDL_free(base);
  return folder;
}

}  // namespace engine
