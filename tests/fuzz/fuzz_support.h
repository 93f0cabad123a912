#pragma once
// What the fuzz targets share: a quiet log, the real content mounted, a
// scratch data folder of this process, and the input as a string.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/file_system.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/data_folder.h"
#include "game/register_game_types.h"

namespace fuzzsupport {

inline std::string Input(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of this process for the files a target writes.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    auto path =
        std::filesystem::temp_directory_path() / ("storybook-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

// The built content with one more file, held in memory, that each input replaces.
class OverlayFiles {
 public:
  OverlayFiles(std::string path, engine::OverlayFileSystem& files)
      : path_(std::move(path)), files_(files) {}
  void Set(std::string bytes) { files_.Set(path_, std::move(bytes)); }

 private:
  std::string path_;
  engine::OverlayFileSystem& files_;
};

// Mounts the content with `path` served from memory; returns where to put the input.
inline OverlayFiles& MountOverlay(const std::string& path) {
  static std::shared_ptr<engine::OverlayFileSystem> files;
  static std::unique_ptr<OverlayFiles> input;
  files = std::make_shared<engine::OverlayFileSystem>(STORYBOOK_ASSETS_DIR);
  input = std::make_unique<OverlayFiles>(path, *files);
  engine::Resources::Mount(files);
  return *input;
}

// Once per process: no echo (the log stays bounded in memory), dummy SDL
// drivers, the built content, and a data folder of its own.
inline void Setup() {
  static bool done = [] {
    engine::Log::SetEcho(false);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Resources::Mount(std::make_shared<engine::DiskFileSystem>(STORYBOOK_ASSETS_DIR));
    engine::DataFolder::SetPath(ScratchFolder());
    return true;
  }();
  (void)done;
}

// Empties the scratch folder between inputs.
inline void ClearScratch() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

// Set-up for the targets that build objects: every game type registered, a
// runtime kept for the whole run (components are made inside one), and the
// content with `path` served from memory.
inline OverlayFiles& StartWithGameTypes(const std::string& path) {
  Setup();
  Storybook::RegisterGameTypes();
  static engine::Runtime* runtime = new engine::Runtime();  // reachable, not a leak
  (void)runtime;
  return MountOverlay(path);
}

}  // namespace fuzzsupport
