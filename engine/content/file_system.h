#pragma once
// How content files are read. Game code never opens desktop paths: the
// backend mounts the file system that fits the platform.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  /// The whole file at a path relative to the content root, or nothing.
  [[nodiscard]] virtual std::optional<std::string> Read(const std::string& path) const = 0;
  /// File names (not folders) directly inside a folder, sorted by name.
  [[nodiscard]] virtual std::vector<std::string> List(const std::string& folder) const = 0;
  [[nodiscard]] virtual bool Exists(const std::string& path) const = 0;
};

/// Content in a folder on disk.
class DiskFileSystem : public FileSystem {
 public:
  explicit DiskFileSystem(std::filesystem::path root) : root_(std::move(root)) {}
  [[nodiscard]] std::optional<std::string> Read(const std::string& path) const override;
  [[nodiscard]] std::vector<std::string> List(const std::string& folder) const override;
  [[nodiscard]] bool Exists(const std::string& path) const override;
  [[nodiscard]] const std::filesystem::path& root() const { return root_; }

 private:
  /// Null when the path would leave the content root.
  [[nodiscard]] std::optional<std::filesystem::path> Resolve(const std::string& path) const;
  std::filesystem::path root_;
};

/// Content in a folder on disk with some files held in memory on top: a
/// file set here is read instead of the one on disk (tests, benchmarks and
/// fuzzing feed made-up content this way).
class OverlayFileSystem : public FileSystem {
 public:
  explicit OverlayFileSystem(std::filesystem::path root) : disk_(std::move(root)) {}
  /// Serves `bytes` at `path` from now on.
  void Set(const std::string& path, std::string bytes) { files_[path] = std::move(bytes); }
  [[nodiscard]] std::optional<std::string> Read(const std::string& path) const override;
  [[nodiscard]] std::vector<std::string> List(const std::string& folder) const override;
  [[nodiscard]] bool Exists(const std::string& path) const override;

 private:
  DiskFileSystem disk_;
  std::map<std::string, std::string> files_;
};

}  // namespace engine
