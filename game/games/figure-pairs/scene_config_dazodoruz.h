#pragma once
// The pairs scene's level choice (the games' shared frame).
#include <string>

#include "game/games/frame/scene_level_choice.h"

namespace Storybook {

struct SceneConfig_Dazodoruz : SceneLevelChoiceOf<"SceneConfig_Dazodoruz", "DazodoruzLevel"> {
  static inline const std::string& _StrDazodoruzLevel = kLevelKey;
};

}  // namespace Storybook
