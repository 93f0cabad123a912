#pragma once
// Making copies at run time: of a template, or of a live object tree through
// the registry's reflection. References inside the copied tree point at the
// copies, references outside it stay; the copy is named "<name>(Clone)".
#include <memory>

#include "engine/content/object_template.h"
#include "engine/core/scene_object.h"

namespace engine {

/// A detached copy of a live tree (not switched on), or nullptr after a
/// logged message when a component type cannot be copied.
[[nodiscard]] std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);

/// Copies a live object under a parent (or the scene root); switched on inside the call.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// Builds a template under a parent (or the scene root); switched on inside the call.
SceneObject* Instantiate(const ObjectTemplate& objectTemplate, SceneObject* parent = nullptr);

/// As above, standing at a world position and z rotation (degrees) before it is
/// switched on, so its creation and switch-on callbacks already see where it is.
SceneObject* Instantiate(const SceneObject& original, Vec3 position, float rotationZ,
                         SceneObject* parent = nullptr);
SceneObject* Instantiate(const ObjectTemplate& objectTemplate, Vec3 position, float rotationZ,
                         SceneObject* parent = nullptr);

}  // namespace engine
