#pragma once
// Scenes from content: the build list "scenes/build.json" ({"scenes": [names]})
// gives each name its build index; "scenes/<name>.json" holds the scene.
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

class ContentSceneSource : public SceneSource {
 public:
  /// Reads the build list from the mounted content (logged when missing or malformed).
  ContentSceneSource();
  [[nodiscard]] int IndexOf(const std::string& name) const override;
  [[nodiscard]] std::string NameAt(int index) const override;
  bool Build(const std::string& name, std::vector<std::unique_ptr<SceneObject>>& roots) override;
  [[nodiscard]] const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace engine
