#pragma once
// Marks the scene object that lives for the whole run; the systems that must
// survive scene loads sit on it beside this component.
#include "game/core/singletons.h"

#include "engine/content/type_description.h"

namespace Storybook {

class _ImortalSystems : public _InstancePersist<_ImortalSystems> {
 public:
  static void Describe(engine::ComponentType<_ImortalSystems>& type);
};

}  // namespace Storybook
