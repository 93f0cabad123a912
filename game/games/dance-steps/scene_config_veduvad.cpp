/*
 * Stores the component's level in the preferences under "VeduvadLevel", the key that
 * Veduvad_SetLevelConfigGame reads once in its OnStart; a later call does not change a level
 * already set up.
 */
#include "game/games/dance-steps/scene_config_veduvad.h"

#include "engine/content/registry.h"
#include "engine/prefs/preferences.h"

namespace Storybook {

void SceneConfig_Veduvad::_SetConfig() {
  engine::Preferences::SetInt(_StrVeduvadLevel, VeduvadLevel);
}

void SceneConfig_Veduvad::Describe(engine::ComponentType<SceneConfig_Veduvad>& type) {
  type.Name("SceneConfig_Veduvad")
      .Field("VeduvadLevel", &SceneConfig_Veduvad::VeduvadLevel)
      .Operation("_SetConfig", &SceneConfig_Veduvad::_SetConfig);
}

}  // namespace Storybook
