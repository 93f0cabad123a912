#pragma once
// A scene source whose scenes are built by code, for tests of the runtime
// without content files.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace testsupport {

class CodeSceneSource : public engine::SceneSource {
 public:
  using Builder = std::function<void(std::vector<std::unique_ptr<engine::SceneObject>>&)>;
  /// Adds a scene at the next build index.
  void Add(std::string name, Builder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
  }
  int IndexOf(const std::string& name) const override {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
      if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
  }
  std::string NameAt(int index) const override {
    return index >= 0 && index < static_cast<int>(scenes_.size())
               ? scenes_[static_cast<std::size_t>(index)].name
               : std::string();
  }
  bool Build(const std::string& name,
             std::vector<std::unique_ptr<engine::SceneObject>>& roots) override {
    int i = IndexOf(name);
    if (i < 0) return false;
    scenes_[static_cast<std::size_t>(i)].builder(roots);
    return true;
  }

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  std::vector<Entry> scenes_;
};

}  // namespace testsupport
