#pragma once
// The basketball scene's level choice (the games' shared frame).
#include <string>

#include "game/games/frame/scene_level_choice.h"

namespace Storybook {

struct SceneConfig_Basquete : SceneLevelChoiceOf<"SceneConfig_Basquete", "BasqueteLevel"> {
  static inline const std::string& _StrBasqueteLevel = kLevelKey;
};

}  // namespace Storybook
