#pragma once
// The game panels' part in gentle play (game/presentation/level_ease.h):
// counts a level's lost try when its lose panel opens and forgets the lost
// tries when its win panel opens, once each per scene (a panel opened again is
// the same try).
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Storybook {

class _PanelSize;

class Sc_LevelEase : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_LevelEase>& type);

  // The game's level key ("BasqueteLevel", ...).
  std::string LevelKey;
  engine::Ref<_PanelSize> Vitoria;
  engine::Ref<_PanelSize> Derrota;

  void OnStart() override;

 private:
  bool counted_ = false;
};

}  // namespace Storybook
