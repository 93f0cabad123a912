#include "engine/prefs/data_folder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

std::mutex& FolderMutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<std::filesystem::path>& CurrentFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

std::filesystem::path Absolute(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal();
}

bool CreateFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    Log::Error("Could not create the data folder " + folder.string() + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace

std::filesystem::path DataFolder::Path() {
  std::lock_guard lock(FolderMutex());
  auto& folder = CurrentFolder();
  if (!folder) {
    folder = Absolute(ResolveDefault(std::nullopt));
    CreateFolder(*folder);
  }
  return *folder;
}

bool DataFolder::SetPath(const std::filesystem::path& path) {
  std::lock_guard lock(FolderMutex());
  CurrentFolder() = Absolute(path);
  return CreateFolder(*CurrentFolder());
}

std::filesystem::path DataFolder::ResolveDefault(
    const std::optional<std::filesystem::path>& commandLine, const char* envVarName,
    std::filesystem::path platformDefault) {
  if (commandLine && !commandLine->empty()) return *commandLine;
  if (envVarName != nullptr) {
    const char* fromEnvironment = std::getenv(envVarName);
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') return fromEnvironment;
  }
  if (!platformDefault.empty()) return platformDefault;
  std::error_code ec;
  std::filesystem::path working = std::filesystem::current_path(ec);
  return (ec ? std::filesystem::path(".") : working) / "data";
}

}  // namespace engine
