#pragma once
// Resources by path without extension ("Languages/English",
// "ScriptableObjects/Fases"), loaded once and shared. Each resource type
// registers a loader with the file extensions it reads.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/content/file_system.h"
#include "engine/content/record.h"

namespace engine {

/// A text file.
struct TextAsset {
  std::string name;
  std::string text;
};

class Resources {
 public:
  using AnyLoader =
      std::function<std::shared_ptr<void>(const std::string& bytes, const std::string& path)>;

  /// The content every later load reads from.
  static void Mount(std::shared_ptr<FileSystem> files);
  [[nodiscard]] static FileSystem* files();
  /// Forgets every loaded resource (a new mount, or tests).
  static void ClearCache();

  /// Registers how a type is read: the extensions tried in order and the loader.
  template <class T>
  static void RegisterLoader(
      std::vector<std::string> extensions,
      std::function<std::shared_ptr<T>(const std::string&, const std::string&)> load) {
    RegisterAny(typeid(T), std::move(extensions),
                [load](const std::string& bytes, const std::string& path) -> std::shared_ptr<void> {
                  return load(bytes, path);
                });
  }

  /// The resource at a path (without extension); nothing, after a logged
  /// message, when it is missing or unreadable.
  template <class T>
  [[nodiscard]] static std::shared_ptr<T> Load(const std::string& path) {
    if constexpr (std::is_base_of_v<Record, T> && !std::is_same_v<Record, T>) {
      return std::dynamic_pointer_cast<T>(LoadRecord(path, typeid(T)));
    } else {
      return std::static_pointer_cast<T>(LoadAny(typeid(T), path, true));
    }
  }
  /// Every resource of the type in a folder, sorted by file name.
  template <class T>
  [[nodiscard]] static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> out;
    for (const std::string& path :
         PathsIn(folder, ExtensionsFor(typeid(T), std::is_base_of_v<Record, T>))) {
      if constexpr (std::is_base_of_v<Record, T>) {
        if (auto r = std::dynamic_pointer_cast<T>(LoadRecord(path, typeid(T), false)))
          out.push_back(r);
      } else {
        if (auto r = std::static_pointer_cast<T>(LoadAny(typeid(T), path, false))) out.push_back(r);
      }
    }
    return out;
  }

 private:
  static void RegisterAny(std::type_index type, std::vector<std::string> extensions,
                          AnyLoader load);
  static std::shared_ptr<void> LoadAny(std::type_index type, const std::string& path,
                                       bool logMissing);
  static std::shared_ptr<Record> LoadRecord(const std::string& path, std::type_index wanted,
                                            bool logMismatch = true);
  static std::vector<std::string> ExtensionsFor(std::type_index type, bool isRecord);
  static std::vector<std::string> PathsIn(const std::string& folder,
                                          const std::vector<std::string>& extensions);
};

}  // namespace engine
