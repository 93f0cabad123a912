#pragma once
// Builds object trees from content: scenes, templates and template instances
// with overrides. Built trees are not yet switched on; the caller places them.
//
// An object entry:
//   {"name": "Book", "active": true,
//    "transform": {"position": [x, y, z], "rotation": degrees, "scale": [x, y, z]},
//    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//             "size": [w, h], "position": [x, y]},
//    "components": [{"type": "Book", "enabled": true, "<field>": value, ...}],
//    "children": [ ...entries ]}
// A template instance: {"template": "templates/Page", "name": ..., "active": ...,
//    "transform": ..., "overrides": [{"path": "Text", "component": "Label",
//    "<field>": value} | {"path": "Text", "active": false}], "children": [...],
//    "components": [...]}
// References in a scene are scene paths ("Canvas/Book/Left"); inside a
// template they are paths from the template's root ("." is the root).
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/load_context.h"
#include "engine/content/object_template.h"
#include "engine/core/scene_object.h"

namespace engine {

class SceneBuilder {
 public:
  /// Builds a scene document ({"objects": [...]}) into root objects. Returns
  /// false, with every problem logged, when the content is malformed.
  static bool BuildScene(const nlohmann::json& document, const std::string& file,
                         std::vector<std::unique_ptr<SceneObject>>& roots);
  /// Builds one copy of a template (its references resolved), or nullptr.
  static std::unique_ptr<SceneObject> BuildTemplate(const ObjectTemplate& objectTemplate);
  /// Builds one object entry inside a running load.
  static std::unique_ptr<SceneObject> BuildObject(const nlohmann::json& entry, LoadContext& context,
                                                  int depth = 0);
};

}  // namespace engine
