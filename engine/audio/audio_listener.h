#pragma once
// Marks the object that hears the scene (as a rule the main camera's). Sounds
// are not placed in space, so the listener carries no settings of its own.
#include "engine/content/type_description.h"
#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  static void Describe(ComponentType<AudioListener>& type);
  /// The first switched-on listener of the loaded scenes, or nullptr.
  [[nodiscard]] static AudioListener* Current();
};

}  // namespace engine
