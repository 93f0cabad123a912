#pragma once
// A scene call: a target scene name that designers or code fill in, loaded at
// once (no fade, no button lock) with the time scale back at 1 and every
// tween gone.
#include <string>

#include "engine/core/component.h"

#include "engine/content/type_description.h"

namespace Storybook {

// Loads the scene; one that is not in the build list (a slip in a level
// record, say) leads to the stage list with a message instead of leaving the
// child on a finished game.
void LoadSceneOrStageList(const std::string& name);

class Sc_CallScene : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_CallScene>& type);

  // The scene loaded by _StartScene.
  std::string SceneToCall;
  // Reload the active scene instead.
  bool LoadThisScene = false;

  void _StartScene();
  void _SetSceneName(std::string Nome);
};

}  // namespace Storybook
