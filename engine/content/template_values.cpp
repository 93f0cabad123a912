/*
 * Makes one component straight from a template's JSON, with no scene object around it. The path
 * picks an entry in the tree, the first item in its components list with the wanted type is taken,
 * and each key goes to the loader of the registered field of that name. An unknown key is reported
 * and the component still returned, while a missing type, entry or component gives nullptr.
 */
#include "engine/content/template_values.h"

#include "engine/content/load_context.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The entry of the object at a path of child names below the root entry.
const nlohmann::json* EntryAt(const nlohmann::json& root, const std::string& path) {
  const nlohmann::json* entry = &root;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string name = path.substr(start, end - start);
    // After the last name start may be size() + 1, which ends the loop. Empty names are skipped,
    // so "A//B/" walks A then B, and an empty path returns the root.
    start = end + 1;
    if (name.empty()) continue;
    const nlohmann::json* found = nullptr;
    // The const operator[] must not be given a missing key, hence contains() first.
    if (entry->contains("children") && (*entry)["children"].is_array())
      for (const auto& child : (*entry)["children"])
        if (child.is_object() && child.value("name", std::string()) == name) {
          found = &child;
          break;
        }
    if (!found) return nullptr;
    entry = found;
  }
  return entry;
}

}  // namespace

std::unique_ptr<Component> ReadTemplateComponent(const ObjectTemplate& objectTemplate,
                                                 const std::string& typeName,
                                                 const std::string& path) {
  const TypeInfo<Component>* info = Registry::Instance().FindComponent(typeName);
  const nlohmann::json* entry = EntryAt(objectTemplate.root(), path);
  const std::string where = objectTemplate.path() + (path.empty() ? "" : ":" + path);
  // A type without a make function cannot be instantiated, so it fails like an unknown one.
  if (!info || !info->make || !entry) {
    Log::Error("No " + typeName + " to read in " + where);
    return nullptr;
  }
  if (entry->contains("components") && (*entry)["components"].is_array()) {
    for (const auto& component : (*entry)["components"]) {
      if (!component.is_object() || component.value("type", std::string()) != typeName) continue;
      std::unique_ptr<Component> made = info->make();
      LoadContext context(objectTemplate.path());
      for (const auto& [key, value] : component.items()) {
        // These two keys belong to the entry, not to the type's fields; without the skip they
        // would be reported as unknown. Neither is applied here.
        if (key == "type" || key == "enabled") continue;
        LoadContext::Scope at(context, key);
        if (const FieldInfo<Component>* field = info->FindField(key))
          field->load(*made, value, context);
        else
          context.Error("expected a field of " + typeName + ", got '" + key + "'");
      }
      // Object references are never resolved: there is no tree to point into.
      return made;
    }
  }
  Log::Error("No " + typeName + " to read in " + where);
  return nullptr;
}

}  // namespace engine
