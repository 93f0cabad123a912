/*
 * Passes the chosen level from one component to another through the preferences, so neither needs
 * a reference to the other.
 */
#include "game/games/figure-pairs/scene_config_dazodoruz.h"

#include "engine/content/registry.h"
#include "engine/prefs/preferences.h"

namespace Storybook {

void SceneConfig_Dazodoruz::_SetConfig() {
  // Dazodoruz_SetLevelConfigGame reads with this same key constant, and gets 0 if this has not run
  // and nothing was stored earlier.
  engine::Preferences::SetInt(_StrDazodoruzLevel, DazodoruzLevel);
}

void SceneConfig_Dazodoruz::Describe(engine::ComponentType<SceneConfig_Dazodoruz>& type) {
  type.Name("SceneConfig_Dazodoruz")
      .Field("DazodoruzLevel", &SceneConfig_Dazodoruz::DazodoruzLevel)
      .Operation("_SetConfig", &SceneConfig_Dazodoruz::_SetConfig);
}

}  // namespace Storybook
