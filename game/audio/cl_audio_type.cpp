/*
 * Plays an audio channel's sounds and keeps its volume in the preference store, with the channel
 * name as the key. Constructing a channel makes its emitter, ensures that key exists and joins the
 * static list that StopAll and the volume sliders walk. PlayAndKill passes the clip to
 * _SetAudiosConfigs, which reads the stored volume afresh for each play, while SetVolume updates
 * both the store and the players already on the channel's emitters. The _Geral functions keep a
 * separate value that no playback here reads.
 */
#include "game/audio/cl_audio_type.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "engine/render/text_label.h"
#include "game/core/extensions/go_ext.h"
#include "game/core/pprefs_ext.h"

namespace Storybook {

using Extensions::_GO;

std::string VolumeText(float volume) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, volume);
  return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

CL_AudioType::CL_AudioType(std::string _emiterName, engine::SceneObject* GO_pai)
    : _GO_EmitterPadrao(&engine::Runtime::Current().CreateObject("GameObject")) {
  // Must be set before _GetVolume runs below, because it is the preference key.
  _EmitterName = _emiterName;
  SetGOConfig(_emiterName, GO_pai);
  (void)_GetVolume(false);  // the key exists from now on
  _AllEmitterList.push_back(this);
}

// The list holds raw pointers, so a destroyed channel left in it would dangle for StopAll and the
// slider search.
CL_AudioType::~CL_AudioType() {
  std::erase(_AllEmitterList, this);
}

void CL_AudioType::SetGOConfig(const std::string& _name, engine::SceneObject* Go_Pai) {
  engine::Runtime& runtime = engine::Runtime::Current();
  engine::SceneObject* made = _GO_EmitterPadrao.Get();
  if (!made) {
    made = &runtime.CreateObject("GameObject");
    _GO_EmitterPadrao = made;
  }
  engine::SceneObject& emitter = *made;
  if (Go_Pai) {
    runtime.Reparent(emitter, Go_Pai);
    emitter.transform().SetPosition(Go_Pai->transform().position());
  }
  emitter.SetName(_name);
  _AllEmiters.push_back(_GO_EmitterPadrao);
}

engine::AudioPlayer* CL_AudioType::_SetAudiosConfigs(std::shared_ptr<engine::AudioClip> AudioC,
                                                     engine::SceneObject& GO, bool Loop) {
  engine::AudioPlayer* player = _GO::GetM<engine::AudioPlayer>(GO, true);
  player->SetClip(std::move(AudioC));
  // Taken from the store at each play. An object passed as GO never joins _AllEmiters, so a later
  // SetVolume does not reach a sound already playing on it.
  player->SetVolume(_GetVolume(true));
  player->SetLoop(Loop);
  player->SetMute(false);
  player->UnPause();
  player->Play();
  return player;
}

// A missing clip returns nullptr instead of this, so a chained call needs a check. Without GO,
// TimeToDeath is ignored and the emitter survives.
CL_AudioType* CL_AudioType::PlayAndKill(std::shared_ptr<engine::AudioClip> AudioC,
                                        engine::SceneObject* GO, float TimeToDeath, bool Loop) {
  if (!AudioC) return nullptr;
  if (!GO) {
    // The default emitter lives under the sound parent for the whole run.
    if (engine::SceneObject* emitter = _GO_EmitterPadrao.Get())
      _SetAudiosConfigs(std::move(AudioC), *emitter, Loop);
    return this;
  }
  _SetAudiosConfigs(std::move(AudioC), *GO, Loop);
  if (TimeToDeath != 0) _GO::_DestroyMe(*GO, TimeToDeath);
  return this;
}

CL_AudioType* CL_AudioType::Stop(bool AllofType) {
  auto stop = [](const engine::Ref<engine::SceneObject>& emitter) {
    if (engine::SceneObject* o = emitter.Get()) _GO::GetM<engine::AudioPlayer>(*o, true)->Stop();
  };
  if (AllofType) {
    for (const auto& emitter : _AllEmiters) stop(emitter);
  } else {
    stop(_GO_EmitterPadrao);
  }
  return this;
}

void CL_AudioType::StopAll() {
  // Walks a copy, so the iteration stays valid even if the list itself changes meanwhile.
  for (CL_AudioType* channel : std::vector<CL_AudioType*>(_AllEmitterList)) channel->Stop(true);
}

CL_AudioType* CL_AudioType::SetVolume(int value, bool writeNow) {
  if (writeNow)
    engine::Preferences::SetInt(_EmitterName, value);
  else
    engine::Preferences::SetIntLater(_EmitterName, value);
  for (const auto& emitter : _AllEmiters) {
    engine::SceneObject* o = emitter.Get();
    if (!o) continue;
    // An emitter that never played has no player yet: reported and skipped;
    // it takes the stored volume at its next play.
    if (auto* player = _GO::GetM<engine::AudioPlayer>(*o))
      player->SetVolume(static_cast<float>(value) / 100.0f);
  }
  return this;
}

// The channel caches nothing: after SetVolume(70) this gives 70, or 0.7 when Decimal.
float CL_AudioType::_GetVolume(bool Decimal) const {
  auto volume = static_cast<float>(Extensions::_PPrefsExt::_HasntKeyGetDefault(_EmitterName, 50));
  return Decimal ? volume / 100.0f : volume;
}

// With "Musica " and "%" around a stored 50 the label reads "Musica 50%".
CL_AudioType* CL_AudioType::AtualizarTexto(const std::string& PreFixo, const std::string& Sufixo,
                                           bool Decimal) {
  if (engine::TextLabel* label = _TextMessage.Get())
    label->SetText(PreFixo + VolumeText(_GetVolume(Decimal)) + Sufixo);
  return this;
}

void CL_AudioType::SetVolume_Geral(int value) {
  engine::Preferences::SetInt(GeralName, value);
}

// A missing key counts as 100 here, against 50 for a channel.
float CL_AudioType::_GetVolume_Geral(bool Decimal) {
  auto volume = static_cast<float>(Extensions::_PPrefsExt::_HasntKeyGetDefault(GeralName, 100));
  return Decimal ? volume / 100.0f : volume;
}

void CL_AudioType::AtualizarTextoGeral(const std::string& PreFixo, const std::string& Sufixo,
                                       bool Decimal) {
  engine::TextLabel* label = _TextoGeral.Get();
  if (!label) {
    engine::Log::Warning("Texto em CL_AudioType " + GeralName + " = Null");
    return;
  }
  label->SetText(PreFixo + VolumeText(_GetVolume_Geral(Decimal)) + Sufixo);
}

}  // namespace Storybook
