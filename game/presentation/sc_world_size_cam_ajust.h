#pragma once
// Gives the main camera a fixed view: 2 x OrthoSize high and
// 2 x OrthoSize x Aspect wide whatever the screen's shape, stretched to fill
// it, so every device sees the same world area.
#include "engine/core/component.h"

#include "engine/content/type_description.h"

namespace Storybook {

class Sc_WorldSizeCamAjust : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_WorldSizeCamAjust>& type);

  float OrthoSize = 5;
  float Aspect = 1.75f;

  void OnStart() override;
};

}  // namespace Storybook
