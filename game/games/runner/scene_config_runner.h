#pragma once
// The runner scene's level choice (the games' shared frame).
#include <string>

#include "game/games/frame/scene_level_choice.h"

namespace Storybook {

struct SceneConfig_Runner : SceneLevelChoiceOf<"SceneConfig_Runner", "RunnerLevel"> {
  static inline const std::string& _StrRunnerLevel = kLevelKey;
};

}  // namespace Storybook
