#pragma once
// A volume slider: the audio manager connects it to the channel it names,
// shows the stored volume on it, and from then on stores each change.
#include <cstdint>
#include <optional>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/audio/si_audio_manger.h"

namespace engine {
class Registry;
class Slider;
class TextLabel;
}  // namespace engine

namespace Storybook {

class CL_AudioType;
void RegisterAudioTypes(engine::Registry& registry);

class Sc_AudioSliderUpdate : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_AudioSliderUpdate>& type);

  // Set-up by the audio manager: finds the slider and the channel, shows the
  // stored volume, then listens (so showing it stores nothing).
  void _StartHere();
  // The slider moved: the channel stores the whole part of its value. A
  // drag changes it at every step, so the file is written once the slider
  // has rested for kQuietSeconds, or when this slider goes away or the app quits.
  void ValueChanged();

  void OnSwitchOff() override;
  void OnDestroyed() override;
  void OnQuit() override;

  static constexpr double kQuietSeconds = 0.5;

 private:
  void _AtualizarTexto();
  void SliderConfig();
  engine::Routine FlushWhenQuiet();

  engine::Ref<engine::TextLabel> TX_TipoAudio;
  SI_AudioManger::_TipoAudio NomeTipoAudio = SI_AudioManger::_TipoAudio::EfeitosSonoros;
  engine::Ref<engine::Slider> EsteSlider;
  CL_AudioType* Cl_TipoAudio = nullptr;
  std::optional<uint64_t> listener_;  // Set-up again replaces it rather than adding another.
};

}  // namespace Storybook
