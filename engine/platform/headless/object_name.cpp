/*
 * Turns the JSON by which a script names an object into an ObjectName, without looking at any
 * scene. A text becomes a path at once; an object is read field by field as a description, whose
 * "sameSpriteAs" and "otherSpriteThan" fields lead back into the same reader one level deeper. The
 * first mistake ends the reading, and its message travels up through `problem`, gaining the name
 * of each field it passes.
 */
#include "engine/platform/headless/object_name.h"

#include <limits>

namespace engine {

using nlohmann::json;

namespace {

// A description may name another ("sameSpriteAs"); a few levels are all a
// script needs, and the bound keeps a hostile file from recursing deeply.
constexpr int kMostNested = 4;

std::string Shown(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// One text or a list of texts.
bool ReadTexts(const json& value, std::vector<std::string>& out) {
  if (value.is_string()) {
    out.push_back(value.get<std::string>());
    return true;
  }
  // An empty list is refused, since an empty filter in ObjectDescription means "any" and would
  // match more than the script wrote. On a later false, `out` may already hold some texts, so the
  // caller has to drop it.
  if (!value.is_array() || value.empty()) return false;
  for (const json& item : value) {
    if (!item.is_string()) return false;
    out.push_back(item.get<std::string>());
  }
  return true;
}

std::optional<ObjectName> Read(const json& value, std::string& problem, int depth);

bool ReadOther(const json& value, const std::string& key, std::shared_ptr<const ObjectName>& out,
               std::string& problem, int depth) {
  std::optional<ObjectName> other = Read(value, problem, depth + 1);
  if (!other) {
    // Added while unwinding, so the outermost field comes first: a bad "nth" two levels down reads
    // "sameSpriteAs": "otherSpriteThan": "nth" is a whole number from 1.
    problem = "\"" + key + "\": " + problem;
    return false;
  }
  out = std::make_shared<const ObjectName>(std::move(*other));
  return true;
}

std::optional<ObjectDescription> ReadDescription(const json& value, std::string& problem,
                                                 int depth) {
  ObjectDescription out;
  // Checked before the other fields because "under" is the one field that is required; the
  // contains test must also come first, as indexing a const json by a missing key is undefined.
  if (!value.contains("under") || !ReadTexts(value["under"], out.under)) {
    problem = "a description names its parents: \"under\" is a path or a list of paths";
    return std::nullopt;
  }
  auto malformed = [&](const std::string& key, const char* what) {
    problem = "\"" + key + "\" is " + what;
    return std::nullopt;
  };
  for (const auto& [key, field] : value.items()) {
    if (key == "under") continue;
    if (key == "name" || key == "sprite") {
      if (!ReadTexts(field, key == "name" ? out.names : out.sprites))
        return malformed(key, "a text or a list of texts");
    } else if (key == "twin" || key == "lowest") {
      if (!field.is_boolean()) return malformed(key, "true or false");
      (key == "twin" ? out.twin : out.lowest) = field.get<bool>();
    } else if (key == "sameSpriteAs" || key == "otherSpriteThan") {
      if (!ReadOther(field, key, key == "sameSpriteAs" ? out.sameSpriteAs : out.otherSpriteThan,
                     problem, depth))
        return std::nullopt;
    } else if (key == "nth") {
      // The JSON parser stores a whole number without a minus sign as unsigned, so -1, 2.0 and "2"
      // are all refused here. The upper bound keeps the cast to int below from overflowing.
      if (!field.is_number_unsigned() || field.get<std::uint64_t>() < 1 ||
          field.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return malformed(key, "a whole number from 1");
      out.nth = static_cast<int>(field.get<std::uint64_t>());
    } else {
      // Unknown fields are an error, so a misspelt filter cannot silently widen what the
      // description matches.
      problem =
          "a description knows under, name, sprite, twin, sameSpriteAs, otherSpriteThan, "
          "lowest and nth, not \"" +
          key + "\"";
      return std::nullopt;
    }
  }
  return out;
}

std::optional<ObjectName> Read(const json& value, std::string& problem, int depth) {
  // Comes before the depth test, so a path is accepted at any level. Descriptions may stand at
  // depths 0 to 3; a fifth one inside them is refused, but a path in its place is fine.
  if (value.is_string()) return NamedByPath(value.get<std::string>());
  if (!value.is_object()) {
    problem = "an object is named by its hierarchy path or described by {\"under\": ...}";
    return std::nullopt;
  }
  if (depth >= kMostNested) {
    problem = "descriptions nest at most " + std::to_string(kMostNested) + " deep";
    return std::nullopt;
  }
  std::optional<ObjectDescription> description = ReadDescription(value, problem, depth);
  if (!description) return std::nullopt;
  ObjectName out;
  out.description = std::make_shared<const ObjectDescription>(std::move(*description));
  out.shown = Shown(value);
  return out;
}

}  // namespace

ObjectName NamedByPath(std::string path) {
  ObjectName out;
  // Built before the move below, which leaves `path` without a dependable value. `description`
  // stays null, and that is how ScriptRunner tells a path from a description.
  out.shown = "'" + path + "'";
  out.path = std::move(path);
  return out;
}

std::optional<ObjectName> ReadObjectName(const json& value, std::string& problem) {
  return Read(value, problem, 0);
}

}  // namespace engine
