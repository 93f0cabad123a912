/*
 * Makes the storybook's audio components and the channel enum known to the content registry, after
 * the engine has registered its own audio types.
 */
#include "game/audio/register_audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/register_audio_types.h"
#include "engine/content/registry.h"
#include "engine/render/text_label.h"
#include "engine/ui/slider.h"
#include "game/audio/sc_audio_slider_update.h"
#include "game/audio/sc_general_volume_slider.h"
#include "game/audio/si_audio_manger.h"
#include "game/core/game_start.h"

namespace Storybook {

void RegisterAudioTypes(engine::Registry& registry) {
  engine::RegisterAudioTypes();
  using Tipo = SI_AudioManger::_TipoAudio;
  // These spellings match what SI_AudioManger::NameOf returns for channel names, so a new value
  // needs an entry in both.
  registry.Enum<Tipo>("_TipoAudio", {{"EfeitosSonoros", Tipo::EfeitosSonoros},
                                     {"Narracao", Tipo::Narracao},
                                     {"Musica", Tipo::Musica}});
  registry.Add<SI_AudioManger, Sc_AudioSliderUpdate, Sc_GeneralVolumeSlider, Core::_GameStart>();
}

}  // namespace Storybook
