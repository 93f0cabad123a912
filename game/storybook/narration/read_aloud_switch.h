#pragma once
// The picture switch of reading aloud ("LerParaMim"): one press turns the
// voices on or off, and it shows which with a picture, no words needed. Every
// switch of the scene shows the same (the stage list's and the settings').
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace Storybook {

class ReadAloudSwitch : public engine::Component {
 public:
  static void Describe(engine::ComponentType<ReadAloudSwitch>& type);

  // Shown while the book reads aloud.
  engine::Ref<engine::SceneObject> on;
  // Shown while the reader reads alone.
  engine::Ref<engine::SceneObject> off;
  // Played on the effects channel at each press (optional).
  std::shared_ptr<engine::AudioClip> click;

  // Turns reading aloud on or off (wired to the button's press).
  void _Alternar();
  // Shows the stored choice.
  void Show();

  void OnSwitchOn() override { Show(); }
  void OnStart() override { Show(); }
};

}  // namespace Storybook
