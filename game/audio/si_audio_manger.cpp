/*
 * Brings sound up at each manager start in a fixed order: a listener on the main camera, the sound
 * parent, the channels, the sliders, then the two signals. Channels and parent are static, so a
 * later start reuses them. A reset hooked in at program start-up drops that shared state for a new
 * run.
 */
#include "game/audio/si_audio_manger.h"

#include "engine/audio/audio_listener.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/run_reset.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "game/audio/sc_audio_slider_update.h"
#include "game/core/scene_music.h"

namespace Storybook {
namespace {

// The constant exists for its initialiser: the comma expression registers the reset, then yields
// true.
const bool kResetWithEachRun = (engine::RunReset::Add(&SI_AudioManger::ResetForNewRun), true);

}  // namespace

std::string SI_AudioManger::NameOf(_TipoAudio tipo) {
  switch (tipo) {
    case _TipoAudio::EfeitosSonoros:
      return "EfeitosSonoros";
    case _TipoAudio::Narracao:
      return "Narracao";
    case _TipoAudio::Musica:
      return "Musica";
  }
  // Reached only by a value cast from outside the enumeration; 7 gives "7".
  return std::to_string(static_cast<int>(tipo));
}

void SI_AudioManger::Init(engine::SceneObject* Go_Pai) {
  for (auto [channel, tipo] :
       {std::pair{&_EfeitosSonoros, _TipoAudio::EfeitosSonoros},
        std::pair{&_Narracao, _TipoAudio::Narracao}, std::pair{&_Musica, _TipoAudio::Musica}})
    if (!*channel) *channel = std::make_unique<CL_AudioType>(NameOf(tipo), Go_Pai);
  // A scene's start plays its music on this music channel.
  Core::SceneMusic::Connect({[] { return _Musica != nullptr; },
                             [](const std::shared_ptr<engine::AudioClip>& clip) {
                               // Looks the channel up when a clip arrives instead of capturing it,
                               // so after a reset the clip is dropped.
                               if (_Musica) _Musica->PlayAndKill(clip, nullptr, 0, true);
                             }});
}

void SI_AudioManger::ResetForNewRun() {
  _EfeitosSonoros.reset();
  _Narracao.reset();
  _Musica.reset();
  CL_AudioType::_AllEmitterList.clear();
  CL_AudioType::_TextoGeral.Reset();
  DoWhenLoaded.Clear();
  Core::SceneMusic::WhenReady.Clear();
  GO_pai.Reset();
}

void SI_AudioManger::SetSearchGO_Pai() {
  engine::Runtime& runtime = engine::Runtime::Current();
  // Empty on a run's first start; later starts keep the object and move it to the current camera.
  if (!GO_pai) GO_pai = &runtime.CreateObject("GameObject");
  GO_pai->SetName("SoundParent");
  if (engine::Camera* camera = engine::Camera::main())
    GO_pai->transform().SetPosition(camera->transform().position());
  runtime.KeepAcrossLoads(*GO_pai);
}

void SI_AudioManger::OnStart() {
  if (engine::Camera* camera = engine::Camera::main()) {
    if (!camera->object().GetComponent<engine::AudioListener>())
      camera->object().AddComponent<engine::AudioListener>();
  } else {
    engine::Log::Warning("SI_AudioManger: the scene has no main camera to listen", this);
  }
  SetSearchGO_Pai();
  Init(GO_pai.Get());
  // Must follow Init, because each slider looks for its channel here.
  for (Sc_AudioSliderUpdate* slider : engine::Runtime::Current().FindAll<Sc_AudioSliderUpdate>())
    slider->_StartHere();
  DoWhenLoaded.Emit();
  Core::SceneMusic::WhenReady.Emit();
}

void SI_AudioManger::Describe(engine::ComponentType<SI_AudioManger>& type) {
  type.Name("SI_AudioManger");
}

}  // namespace Storybook
