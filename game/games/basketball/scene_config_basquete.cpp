#include "game/games/basketball/scene_config_basquete.h"

#include "engine/prefs/preferences.h"

namespace Storybook {

void SceneConfig_Basquete::_SetConfig() {
  engine::Preferences::SetInt(_StrBasqueteLevel, BasqueteLevel);
}

}  // namespace Storybook
