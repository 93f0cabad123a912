#pragma once
// The basketball scene's level choice: the designer-set level, written under
// the game's preference key when the scene's wiring calls _SetConfig, in time
// for the level set-up to read it. The other three games carry the same shape
// (a static key, one level field, one _SetConfig).
#include <cstdint>
#include <string>
#include "engine/content/type_description.h"

#include "engine/core/component.h"

namespace Storybook {

class SceneConfig_Basquete : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<SceneConfig_Basquete>& type);

  static inline const std::string _StrBasqueteLevel = "BasqueteLevel";
  // The level to play.
  int32_t BasqueteLevel = 0;

  void _SetConfig();
};

}  // namespace Storybook
