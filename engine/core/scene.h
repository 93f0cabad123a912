#pragma once
// A loaded scene: its name, build index and root objects.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace engine {

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] int buildIndex() const { return buildIndex_; }
  [[nodiscard]] const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  /// A root object by name, or a descendant by a slash-separated path.
  [[nodiscard]] SceneObject* Find(std::string_view path) const;

 private:
  friend class Runtime;
  friend class SceneObject;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

/// Where scenes come from (the content layer provides the real one).
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  /// Build index of a scene name, -1 when it is not in the build list.
  [[nodiscard]] virtual int IndexOf(const std::string& name) const = 0;
  /// Scene name at a build index, empty when there is none.
  [[nodiscard]] virtual std::string NameAt(int index) const = 0;
  /// Builds the scene's root objects (not yet switched on); false (after
  /// logging why) when the scene's content cannot be built.
  virtual bool Build(const std::string& name, std::vector<std::unique_ptr<SceneObject>>& roots) = 0;
};

}  // namespace engine
