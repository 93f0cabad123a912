// The storybook executable: reads the command line, mounts the content,
// opens the data folder, loads the first scene and runs the frames.
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/app_options.h"
#include "engine/content/content_scene_source.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/platform/headless/headless_clock.h"
#include "engine/prefs/data_folder.h"
#include "game/register_game_types.h"

namespace {

std::filesystem::path AssetsFolder(const app::AppOptions& options) {
  if (options.assetsDir) return *options.assetsDir;
  if (const char* env = std::getenv("STORYBOOK_ASSETS")) return env;
  return STORYBOOK_ASSETS_DIR;
}

int Run(const app::AppOptions& options) {
  engine::Resources::Mount(std::make_shared<engine::DiskFileSystem>(AssetsFolder(options)));
  std::filesystem::path data =
      engine::DataFolder::ResolveDefault(options.dataDir, engine::DataFolder::kEnvironmentVariable);
  if (!engine::DataFolder::SetPath(data)) {
    std::cerr << "storybook: cannot use the data folder " << data << "\n";
    return 2;
  }
  if (options.seed) engine::Random::Seed(*options.seed);
  Storybook::RegisterGameTypes();

  engine::Runtime runtime;
  auto source = std::make_unique<engine::ContentSceneSource>();
  if (source->names().empty()) {
    std::cerr << "storybook: no scenes in the build list (scenes/build.json)\n";
    return 2;
  }
  runtime.SetSceneSource(std::move(source));
  bool accepted = options.scene ? runtime.LoadScene(*options.scene) : runtime.LoadScene(0);
  if (!accepted || !runtime.ApplyPendingLoad()) {
    std::cerr << "storybook: the scene '" << options.scene.value_or("(build index 0)")
              << "' cannot be loaded; see the messages above\n";
    return 1;
  }
  if (!options.headless)
    engine::Log::Warning("This build has no window yet; running on the virtual clock instead");
  engine::HeadlessClock clock(options.frameSeconds);
  int frames = options.frames >= 0 ? options.frames : 600;
  clock.Run(runtime, frames);
  runtime.Shutdown();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  app::AppOptions options;
  if (auto error = app::ParseOptions(argc, argv, options)) {
    std::cerr << "storybook: " << *error << "\n" << app::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << app::Usage();
    return 0;
  }
  return Run(options);
}
