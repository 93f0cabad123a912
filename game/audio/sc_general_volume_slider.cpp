#include "game/audio/sc_general_volume_slider.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/slider.h"
#include "game/audio/cl_audio_type.h"

namespace Storybook {

void Sc_GeneralVolumeSlider::OnStart() {
  engine::Slider* slider = object().GetComponent<engine::Slider>();
  if (!slider) {
    engine::Log::Error("Sc_GeneralVolumeSlider sem Slider no mesmo objeto", this);
    return;
  }
  slider_ = slider;
  slider->SetWholeNumbers(true);
  slider->SetMaxValue(100);
  // Shown first, listened to after: showing the stored value stores nothing.
  slider->SetValueWithoutNotify(CL_AudioType::_GetVolume_Geral(false));
  listener_ = slider->onValueChanged.AddListener(
      [](float value) { CL_AudioType::SetVolume_Geral(static_cast<int>(value)); });
}

void Sc_GeneralVolumeSlider::OnDestroyed() {
  // The slider may outlive this component: it must not call into it.
  if (engine::Slider* slider = slider_.Get(); slider && listener_)
    slider->onValueChanged.RemoveListener(*listener_);
  listener_.reset();
}

void Sc_GeneralVolumeSlider::Describe(engine::ComponentType<Sc_GeneralVolumeSlider>& type) {
  type.Name("Sc_GeneralVolumeSlider");
}

}  // namespace Storybook
