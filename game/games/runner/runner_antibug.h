#pragma once
// The stuck check: once a second of scaled time it compares the jaguar's x
// with the x of the check before; a jaguar that has not moved (held against
// an obstacle) loses. The comparison is exact: a body pushed against a static
// collider comes to rest at one x, its contact solved the same every step.
// It stops when either panel begins to open.
#include <memory>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/timers/timer_loop.h"

namespace Storybook {

class _PanelSize;

class Runner_Antibug : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Runner_Antibug>& type);

  engine::Ref<_PanelSize> _LosePanel;
  engine::Ref<_PanelSize> _WinPanel;
  std::unique_ptr<_TimerLoop> Timer;
  float LocationXNow = 0;
  engine::Ref<engine::SceneObject> Player;

  void OnStart() override;
  void CheckPosition();
};

}  // namespace Storybook
