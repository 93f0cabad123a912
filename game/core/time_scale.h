#pragma once
// Sets the global time scale from editor-bound events.
#include "engine/core/component.h"

#include "engine/content/type_description.h"

namespace Storybook {

class TimeScale : public engine::Component {
 public:
  static void Describe(engine::ComponentType<TimeScale>& type);

  // 1 when Active, else 0.
  void _ActiveTimeScale(bool Active);
  void _SetTimeScaleValue(float Value);
};

}  // namespace Storybook
