#pragma once
// The registry as JSON, for tools that check content against it (the scene
// generators) and for people:
//   {"components": {"Button": {"base": "Selectable", "abstract": false,
//                              "fields": ["interactable", ...],
//                              "operations": [{"name": "Press", "argument": "none"}]}},
//    "records": {...}, "enums": {"BodyType2D": ["Dynamic", "Kinematic", "Static"]}}
#include <nlohmann/json.hpp>

namespace engine {

class Registry;

/// Every registered component, record and enumeration, sorted by name.
[[nodiscard]] nlohmann::json ListTypes(const Registry& registry);

}  // namespace engine
