#pragma once
// An object template: an object tree in content ("templates/Page"), copied
// into a scene at run time or instanced by a scene file with overrides.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class ObjectTemplate {
 public:
  ObjectTemplate(std::string path, nlohmann::json root)
      : path_(std::move(path)), root_(std::move(root)) {}
  /// The resource path it was loaded from.
  [[nodiscard]] const std::string& path() const { return path_; }
  /// The name of the template's root object.
  [[nodiscard]] std::string name() const;
  /// The JSON entry of the root object.
  [[nodiscard]] const nlohmann::json& root() const { return root_; }

 private:
  std::string path_;
  nlohmann::json root_;
};

using TemplateRef = std::shared_ptr<ObjectTemplate>;

}  // namespace engine
