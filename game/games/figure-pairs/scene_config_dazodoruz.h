#pragma once
// The pairs scene's level choice: the designer-set level, written under the
// game's preference key when the scene's wiring calls _SetConfig, before the
// level set-up reads it.
#include <cstdint>
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/component.h"

namespace Storybook {

class SceneConfig_Dazodoruz : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<SceneConfig_Dazodoruz>& type);

  static inline const std::string _StrDazodoruzLevel = "DazodoruzLevel";
  // The level to play.
  int32_t DazodoruzLevel = 0;

  void _SetConfig();
};

}  // namespace Storybook
