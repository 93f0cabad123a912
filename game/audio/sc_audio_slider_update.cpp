/*
 * Ties a slider to the audio channel named by its configured type and carries its movements into
 * the preference store. _StartHere needs the channels to exist already, since it searches
 * CL_AudioType::_AllEmitterList. From then on each value change reaches ValueChanged, which sets
 * the volume at once but puts off the flush; switching off, quitting and destruction flush without
 * waiting.
 */
#include "game/audio/sc_audio_slider_update.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/render/text_label.h"
#include "engine/ui/slider.h"
#include "game/audio/cl_audio_type.h"
#include "game/core/extensions/go_ext.h"

namespace Storybook {

void Sc_AudioSliderUpdate::_StartHere() {
  EsteSlider = Extensions::_GO::GetM<engine::Slider>(object(), true);
  SliderConfig();
  Cl_TipoAudio = nullptr;
  const std::string name = SI_AudioManger::NameOf(NomeTipoAudio);
  for (CL_AudioType* channel : CL_AudioType::_AllEmitterList) {
    if (channel->_EmitterName == name) {
      Cl_TipoAudio = channel;
      break;
    }
  }
  // A listener from an earlier set-up may still be attached; with Cl_TipoAudio null its
  // ValueChanged returns at once.
  if (!Cl_TipoAudio) {
    engine::Log::Warning("CL_TipoAudio é null, não existe um CL_TipoAudio com este nome", this);
    return;
  }
  if (TX_TipoAudio) Cl_TipoAudio->_TextMessage = TX_TipoAudio;
  EsteSlider->SetValue(Cl_TipoAudio->_GetVolume(false));
  if (listener_) EsteSlider->onValueChanged.RemoveListener(*listener_);
  listener_ = EsteSlider->onValueChanged.AddListener([this](float) { ValueChanged(); });
}

namespace {
// Starting and stopping share this name, so a new change can cancel the wait begun by the previous
// one.
constexpr const char* kFlushRoutine = "FlushWhenQuiet";
}  // namespace

void Sc_AudioSliderUpdate::ValueChanged() {
  if (!Cl_TipoAudio || !EsteSlider) return;
  Cl_TipoAudio->SetVolume(static_cast<int>(EsteSlider->value()), false);
  // Each change restarts the wait: changes at 0.0, 0.2 and 0.4 s lead to one flush at about 0.9 s.
  // An inactive component starts no wait and flushes immediately.
  StopRoutine(kFlushRoutine);
  if (isActiveAndEnabled())
    StartRoutine(FlushWhenQuiet(), kFlushRoutine);
  else
    engine::Preferences::Flush();
}

engine::Routine Sc_AudioSliderUpdate::FlushWhenQuiet() {
  // Real time: a paused game still saves the volume set in its menu.
  co_await engine::WaitRealSeconds(kQuietSeconds);
  engine::Preferences::Flush();
}

void Sc_AudioSliderUpdate::OnSwitchOff() {
  engine::Preferences::Flush();
}

void Sc_AudioSliderUpdate::OnQuit() {
  engine::Preferences::Flush();
}

void Sc_AudioSliderUpdate::OnDestroyed() {
  engine::Preferences::Flush();
  // The slider may outlive this component: it must not call into it.
  if (EsteSlider && listener_) EsteSlider->onValueChanged.RemoveListener(*listener_);
  listener_.reset();
}

void Sc_AudioSliderUpdate::_AtualizarTexto() {
  if (Cl_TipoAudio) Cl_TipoAudio->AtualizarTexto(Cl_TipoAudio->_EmitterName + " ", "%", false);
}

void Sc_AudioSliderUpdate::SliderConfig() {
  // The minimum stays as designed.
  EsteSlider->SetWholeNumbers(true);
  // Matches the division by 100 in SetVolume, so the top of the slider gives a player volume of
  // 1.0.
  EsteSlider->SetMaxValue(100);
}

void Sc_AudioSliderUpdate::Describe(engine::ComponentType<Sc_AudioSliderUpdate>& type) {
  type.Name("Sc_AudioSliderUpdate")
      .Field("TX_TipoAudio", &Sc_AudioSliderUpdate::TX_TipoAudio)
      .Field("NomeTipoAudio", &Sc_AudioSliderUpdate::NomeTipoAudio)
      .Operation("_StartHere", &Sc_AudioSliderUpdate::_StartHere)
      .Operation("ValueChanged", &Sc_AudioSliderUpdate::ValueChanged);
}

}  // namespace Storybook
