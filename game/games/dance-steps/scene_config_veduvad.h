#pragma once
// The dance scene's level choice (the games' shared frame).
#include <string>

#include "game/games/frame/scene_level_choice.h"

namespace Storybook {

struct SceneConfig_Veduvad : SceneLevelChoiceOf<"SceneConfig_Veduvad", "VeduvadLevel"> {
  static inline const std::string& _StrVeduvadLevel = kLevelKey;
};

}  // namespace Storybook
