#pragma once
// The dance scene's level choice: the designer-set level, written under the
// game's preference key when the scene's wiring calls _SetConfig, before the
// level set-up reads it.
#include <cstdint>
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/component.h"

namespace Storybook {

class SceneConfig_Veduvad : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<SceneConfig_Veduvad>& type);

  static inline const std::string _StrVeduvadLevel = "VeduvadLevel";
  // The level to play.
  int32_t VeduvadLevel = 0;

  void _SetConfig();
};

}  // namespace Storybook
