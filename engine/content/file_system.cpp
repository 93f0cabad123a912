/*
 * Reads content files by paths relative to a content root. The disk version puts each path through
 * Resolve first, so a refused path reads as nothing, lists as empty and does not exist. The
 * overlay version looks in its in-memory map before the disk, and its listing merges both.
 */
#include "engine/content/file_system.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::filesystem::path> DiskFileSystem::Resolve(const std::string& path) const {
  std::filesystem::path relative(path);
  if (relative.is_absolute()) return std::nullopt;
  // Checked part by part: "a/../b" is refused although it stays under the root, while a name like
  // "a..b" passes.
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  return root_ / relative;
}

std::optional<std::string> DiskFileSystem::Read(const std::string& path) const {
  auto full = Resolve(path);
  if (!full) return std::nullopt;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*full, ec)) return std::nullopt;
  std::ifstream in(*full, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::vector<std::string> DiskFileSystem::List(const std::string& folder) const {
  std::vector<std::string> names;
  auto full = Resolve(folder);
  std::error_code ec;
  if (!full || !std::filesystem::is_directory(*full, ec)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(*full, ec))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool DiskFileSystem::Exists(const std::string& path) const {
  auto full = Resolve(path);
  std::error_code ec;
  return full && std::filesystem::exists(*full, ec);
}

std::optional<std::string> OverlayFileSystem::Read(const std::string& path) const {
  if (auto it = files_.find(path); it != files_.end()) return it->second;
  return disk_.Read(path);
}

std::vector<std::string> OverlayFileSystem::List(const std::string& folder) const {
  std::vector<std::string> names = disk_.List(folder);
  // The added slash keeps folder "a" from matching "ab/x"; an empty folder gives an empty prefix,
  // which matches names without a slash.
  std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (const auto& [path, bytes] : files_)
    if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
        path.find('/', prefix.size()) == std::string::npos)
      names.push_back(path.substr(prefix.size()));
  std::sort(names.begin(), names.end());
  // A file both on disk and in memory is listed twice by now; unique drops only equal neighbours,
  // so the sort must come first.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool OverlayFileSystem::Exists(const std::string& path) const {
  return files_.count(path) > 0 || disk_.Exists(path);
}

}  // namespace engine
