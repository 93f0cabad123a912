#pragma once
// Gives the main camera a view that holds a world area 2 x OrthoSize high and
// 2 x OrthoSize x Aspect wide on every screen, so every device sees at least
// that area; never stretched, a screen of another shape shows more around it.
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
