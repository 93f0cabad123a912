#include "game/games/frame/level_set_up.h"

#include "engine/anim/tweens.h"
#include "engine/prefs/preferences.h"
#include "game/presentation/sc_call_scene.h"

namespace Storybook {

int StoredLevel(const std::string& levelKey) {
  return engine::Preferences::GetInt(levelKey, 0);
}

std::string BookSceneAfter(const std::string& story, int level) {
  // Widened: a damaged store's largest level still names a part.
  return story + "_Book_" + std::to_string(static_cast<long long>(level) + 1);
}

void ContinueStory(const std::string& scene) {
  engine::Tweens::Reset();
  LoadSceneOrStageList(scene);
}

}  // namespace Storybook
