#pragma once
// Finds the object a script names (object_name.h) in the running scenes.
#include "engine/platform/headless/object_name.h"

namespace engine {

class RenderService;
class Runtime;
class SceneObject;

/// The object at the path (in the open scene, else among those kept across
/// scenes), switched on or not; or the described object, which is always one
/// a reader can see. Null when there is none.
[[nodiscard]] SceneObject* FindNamedObject(Runtime& runtime, RenderService& render,
                                           const ObjectName& name);

}  // namespace engine
