/*
 * Writes RunnerLevel to the shared level preference when _SetConfig is invoked; until then the
 * field has no effect on the stored level.
 */
#include "game/games/runner/scene_config_runner.h"

#include "engine/content/registry.h"
#include "engine/prefs/preferences.h"

namespace Storybook {

void SceneConfig_Runner::_SetConfig() {
  engine::Preferences::SetInt(_StrRunnerLevel, RunnerLevel);
}

void SceneConfig_Runner::Describe(engine::ComponentType<SceneConfig_Runner>& type) {
  type.Name("SceneConfig_Runner")
      .Field("RunnerLevel", &SceneConfig_Runner::RunnerLevel)
      .Operation("_SetConfig", &SceneConfig_Runner::_SetConfig);
}

}  // namespace Storybook
