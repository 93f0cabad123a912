#pragma once
// A dancer: each call plays one of its dance steps, drawn at random, on its
// own skeleton player. Drawing the step that already plays keeps it going.
#include <string>
#include <vector>

#include "engine/anim/rig_player.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Storybook {

class Veduvad_RandomPasso : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Veduvad_RandomPasso>& type);

  std::vector<std::string> Passos{"passo1", "passo2", "passo3", "paso4"};
  engine::Ref<engine::RigPlayer> Skeleton;

  void OnStart() override;
  void _RandomPasso();
};

}  // namespace Storybook
