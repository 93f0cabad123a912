#pragma once
// How a script names an object: by its hierarchy path ("Canvas/Menu/Play"), or
// by what it is, for the objects a game makes or deals at random, whose place
// a script cannot know beforehand:
//   {"under": "Board/Cards", "sprite": ["sock_1", "sock_2"], "twin": true}
//   {"under": "Board/Cards", "sameSpriteAs": {...}}
//   {"under": ["Lane_A/Top", "Lane_B/Top"], "lowest": true}
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct ObjectName;

/// One of the switched-on children of the parents `under` (in their order,
/// each parent's children in hierarchy order) that passes every filter given:
/// the nth of them, 1 the first.
struct ObjectDescription {
  std::vector<std::string> under;
  std::vector<std::string> names;    ///< its name is one of these (empty: any)
  std::vector<std::string> sprites;  ///< the picture it shows is one of these (empty: any)
  bool twin = false;                 ///< another of them shows the same picture
  std::shared_ptr<const ObjectName> sameSpriteAs;     ///< shows that one's picture, and is not it
  std::shared_ptr<const ObjectName> otherSpriteThan;  ///< shows a picture other than that one's
  bool lowest = false;  ///< counted from the lowest on the screen up, not in hierarchy order
  int nth = 1;
};

struct ObjectName {
  std::string path;                                      ///< when named by its place
  std::shared_ptr<const ObjectDescription> description;  ///< when named by what it is
  std::string shown;                                     ///< how messages show it
};

[[nodiscard]] ObjectName NamedByPath(std::string path);

/// Reads a path or a description; absent, with what is wrong in `problem`,
/// when the value is neither.
[[nodiscard]] std::optional<ObjectName> ReadObjectName(const nlohmann::json& value,
                                                       std::string& problem);

}  // namespace engine
