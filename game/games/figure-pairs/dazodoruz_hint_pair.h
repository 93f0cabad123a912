#pragma once
// Points the gesture hand at two cards that really match: once the board is
// filled, the hint's two taps go to the first good pair on it.
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace Storybook {

class Sc_GestureHint;

class Dazodoruz_HintPair : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Dazodoruz_HintPair>& type);

  engine::Ref<Sc_GestureHint> Dica;
  // The board's root (as the board fill's PaternObjects).
  engine::Ref<engine::SceneObject> Tabuleiro;

  void OnFrame() override;

 private:
  bool done_ = false;
};

}  // namespace Storybook
