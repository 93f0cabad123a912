#pragma once
// The one per-user folder where saves and preferences live.
#include <filesystem>
#include <optional>

namespace engine {

class DataFolder {
 public:
  DataFolder() = delete;

  /// The current data folder, absolute. Until SetPath is called it is
  /// ResolveDefault(nullopt) (the environment variable, else "data" under the
  /// working folder), created on first use.
  [[nodiscard]] static std::filesystem::path Path();

  /// Makes `path` (made absolute) the data folder and creates it with its
  /// parents. Returns false, logged, when it cannot be created; the path is
  /// still used, so later writes fail loudly rather than going elsewhere.
  static bool SetPath(const std::filesystem::path& path);

  /// Picks the data folder: a non-empty `commandLine` wins, then a non-empty
  /// environment variable `envVarName`, then `platformDefault`, and when that
  /// is empty too, "data" under the working folder. Creates nothing.
  [[nodiscard]] static std::filesystem::path ResolveDefault(
      const std::optional<std::filesystem::path>& commandLine,
      const char* envVarName = kEnvironmentVariable, std::filesystem::path platformDefault = {});

  /// The environment variable that overrides the platform's folder.
  static constexpr const char* kEnvironmentVariable = "STORYBOOK_DATA_DIR";
};

}  // namespace engine
