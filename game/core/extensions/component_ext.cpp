/*
 * Fetches a child's node by index; a childless object is logged, while a null child just gives
 * null with no message here.
 */
#include "game/core/extensions/component_ext.h"

namespace Extensions {

engine::Transform* _Component::_Chd(const engine::Component& Comp, int Filho) {
  engine::SceneObject& owner = Comp.object();
  if (owner.childCount() == 0) {
    engine::Log::Error("Este componente não possui filho", &owner);
    return nullptr;
  }
  engine::SceneObject* child = owner.child(Filho);
  return child ? &child->transform() : nullptr;
}

}  // namespace Extensions
