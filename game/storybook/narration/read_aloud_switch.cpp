/*
 * Flips the stored read-aloud choice at a press, sounds the click when the effects channel exists,
 * then has the switches it finds redraw themselves from that stored choice.
 */
#include "game/storybook/narration/read_aloud_switch.h"

#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "game/audio/cl_audio_type.h"
#include "game/audio/si_audio_manger.h"
#include "game/storybook/narration/narration_voices.h"

namespace Storybook {

void ReadAloudSwitch::_Alternar() {
  NarrationVoices::SetReadAloud(!NarrationVoices::ReadAloud());
  if (CL_AudioType* effects = SI_AudioManger::_EfeitosSonoros.get()) effects->PlayAndKill(click);
  // Must follow SetReadAloud: Show takes no value and reads the stored choice back.
  for (ReadAloudSwitch* each : engine::Runtime::Current().FindAll<ReadAloudSwitch>(true))
    each->Show();
}

void ReadAloudSwitch::Show() {
  bool reading = NarrationVoices::ReadAloud();
  // SetActive is called only on a real change; a picture that is not set is skipped, and the other
  // one still follows the choice.
  if (engine::SceneObject* shown = on.Get(); shown && shown->activeSelf() != reading)
    shown->SetActive(reading);
  if (engine::SceneObject* shown = off.Get(); shown && shown->activeSelf() == reading)
    shown->SetActive(!reading);
}

void ReadAloudSwitch::Describe(engine::ComponentType<ReadAloudSwitch>& type) {
  type.Name("ReadAloudSwitch")
      .Field("on", &ReadAloudSwitch::on)
      .Field("off", &ReadAloudSwitch::off)
      .Field("click", &ReadAloudSwitch::click)
      .Operation("_Alternar", &ReadAloudSwitch::_Alternar);
}

}  // namespace Storybook
