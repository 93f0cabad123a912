#pragma once
// Makes a 2D picture blink by swapping its drawing material on a fixed beat:
// the blink look for TempoNoPisca, the normal look for TempoForaPisca, in a
// cycle that begins with the blink (scaled time).
#include <memory>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/presentation/register_presentation_types.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

namespace Storybook {

class FX_PiscaMaterial : public engine::Component {
 public:
  static void Describe(engine::ComponentType<FX_PiscaMaterial>& type);

  void OnStart() override;

 private:
  // One blink.
  void PiscaMaterial();
  engine::Routine Repetir(float Periodo);

  std::shared_ptr<engine::Material> mNormal;
  std::shared_ptr<engine::Material> mPisca;
  float TempoForaPisca = 2;
  float TempoNoPisca = 0.5f;
  engine::Ref<engine::SpriteRenderer> MaterialHe;
};

}  // namespace Storybook
