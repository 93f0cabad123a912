/*
 * Stores the scene's level in the preferences, where StoredLevel reads it.
 */
#include "game/games/frame/scene_level_choice.h"

#include "engine/prefs/preferences.h"

namespace Storybook {

void SceneLevelChoice::_SetConfig() {
  engine::Preferences::SetInt(levelKey_, level);
}

}  // namespace Storybook
