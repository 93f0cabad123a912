#pragma once
// Shortcuts over a component: its siblings of another kind and its object's
// children.
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace Extensions {

class _Component {
 public:
  _Component() = delete;

  // T's component on Comp's object; nothing, after "Erro em GetComponent".
  template <class T>
  static T* _Get(const engine::Component& Comp) {
    if (T* found = Comp.object().GetComponent<T>()) return found;
    engine::Log::Error("Erro em GetComponent", &Comp);
    return nullptr;
  }

  // The child node at index Filho of Comp's object; nothing, after "Este
  // componente não possui filho", when the object has no children at all.
  static engine::Transform* _Chd(const engine::Component& Comp, int Filho = 0);
};

}  // namespace Extensions
