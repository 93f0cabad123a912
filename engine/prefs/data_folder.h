#pragma once
// The one per-user folder where saves and preferences live.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class DataFolder {
 public:
  DataFolder() = delete;

  /// The current data folder, absolute. Until SetPath is called it is the
  /// folder Resolve(nullopt) picks (the environment's, else "data" under the
  /// working folder), made ready on first use.
  [[nodiscard]] static std::filesystem::path Path();

  /// Makes `path` (made absolute) the data folder: creates it with its
  /// parents, checks that it can be listed and written, and removes the
  /// temporary files of saves that were cut short. When it cannot be used,
  /// one message says so and this run keeps its saves in a fresh temporary
  /// folder of its own (removed at exit), so the reader's choices still hold
  /// until the app ends; false is returned then.
  static bool SetPath(const std::filesystem::path& path);
  /// True when this run's saves go to a temporary folder because the chosen
  /// one cannot be used.
  [[nodiscard]] static bool InTemporaryFolder();

  /// Picks the data folder: a non-empty `commandLine` wins, then a non-empty
  /// environment variable `envVarName`, then `platformDefault`, and when that
  /// is empty too, "data" under the working folder. Creates nothing.
  [[nodiscard]] static std::filesystem::path ResolveDefault(
      const std::optional<std::filesystem::path>& commandLine,
      const char* envVarName = kEnvironmentVariable, std::filesystem::path platformDefault = {});
  /// The platform's per-user folder (the window backend's PerUserFolder):
  /// asked only when needed, since asking may create it.
  using PlatformFolder = std::function<std::filesystem::path()>;
  /// ResolveDefault with this app's variable and `platformFolder`, asked
  /// only when neither option names a folder (none: "data" under the working
  /// folder).
  [[nodiscard]] static std::filesystem::path Resolve(
      const std::optional<std::filesystem::path>& commandLine,
      const PlatformFolder& platformFolder = {});
  /// Why a folder cannot hold the saves (not a folder, cannot be created,
  /// listed or written), or nullopt when it can. Creates the folder.
  [[nodiscard]] static std::optional<std::string> ProblemWith(const std::filesystem::path& folder);

  /// The environment variable that overrides the platform's folder.
  static constexpr const char* kEnvironmentVariable = "STORYBOOK_DATA_DIR";
  static constexpr const char* kOrganisation = "Storybook Makers";
  static constexpr const char* kApplication = "Storybook";
};

}  // namespace engine
