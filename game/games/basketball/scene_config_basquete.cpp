/*
 * Copies the component's level into the preferences as an integer under the key "BasqueteLevel";
 * Describe exposes both the field and the action, so a scene can set one and call the other.
 */
#include "game/games/basketball/scene_config_basquete.h"

#include "engine/content/registry.h"
#include "engine/prefs/preferences.h"

namespace Storybook {

void SceneConfig_Basquete::_SetConfig() {
  engine::Preferences::SetInt(_StrBasqueteLevel, BasqueteLevel);
}

void SceneConfig_Basquete::Describe(engine::ComponentType<SceneConfig_Basquete>& type) {
  type.Name("SceneConfig_Basquete")
      .Field("BasqueteLevel", &SceneConfig_Basquete::BasqueteLevel)
      .Operation("_SetConfig", &SceneConfig_Basquete::_SetConfig);
}

}  // namespace Storybook
