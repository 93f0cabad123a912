#pragma once
// Reading what a template sets, without building it: the ball's mass for a
// throw preview, say. Nothing is built, created or switched on.
#include <memory>
#include <string>

#include "engine/content/object_template.h"
#include "engine/content/registry.h"

namespace engine {

/// A component of the registered type `typeName` as the template's root (or the
/// object at the slash-separated `path` of child names inside it) sets it: made
/// apart from any scene with the template's field values; references to objects
/// stay empty. nullptr, after a logged message, when there is no such component.
[[nodiscard]] std::unique_ptr<Component> ReadTemplateComponent(const ObjectTemplate& objectTemplate,
                                                               const std::string& typeName,
                                                               const std::string& path = "");

template <class T>
[[nodiscard]] std::unique_ptr<T> ReadTemplateComponent(const ObjectTemplate& objectTemplate,
                                                       const std::string& path = "") {
  const TypeInfo<Component>* info = Registry::Instance().FindComponent(typeid(T));
  if (!info) return nullptr;
  std::unique_ptr<Component> read = ReadTemplateComponent(objectTemplate, info->name, path);
  return std::unique_ptr<T>(static_cast<T*>(read.release()));
}

}  // namespace engine
