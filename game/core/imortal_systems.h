#pragma once
// Marks the scene object that lives for the whole run; the systems that must
// survive scene loads sit on it beside this component.
#include "game/core/singletons.h"

namespace Storybook {

class _ImortalSystems : public _InstancePersist<_ImortalSystems> {};

}  // namespace Storybook
