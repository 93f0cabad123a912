#pragma once
// One audio channel (effects, narration or music): a default emitter object
// under the sound parent on which its sounds play, and a volume 0..100 kept
// in the preference store under the channel's name.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace engine {
class AudioClip;
class AudioPlayer;
class TextLabel;
}  // namespace engine

namespace Storybook {

class CL_AudioType {
 public:
  // Makes the default emitter under GO_pai, named after the channel, makes
  // sure the channel's volume key exists and joins _AllEmitterList.
  CL_AudioType(std::string _emiterName, engine::SceneObject* GO_pai);
  // Leaves _AllEmitterList (the emitter object belongs to the sound parent).
  ~CL_AudioType();
  CL_AudioType(const CL_AudioType&) = delete;
  CL_AudioType& operator=(const CL_AudioType&) = delete;

  // Channel name: also its preference key and its default emitter's name.
  std::string _EmitterName;
  engine::Ref<engine::SceneObject> _GO_EmitterPadrao;
  // The emitters whose volume follows the channel (the default one only).
  std::vector<engine::Ref<engine::SceneObject>> _AllEmiters;
  // Label showing this channel's volume, if any.
  engine::Ref<engine::TextLabel> _TextMessage;
  // Label showing the general volume; nothing in the storybook sets it.
  static inline engine::Ref<engine::TextLabel> _TextoGeral;
  // Every channel made, in creation order.
  static inline std::vector<CL_AudioType*> _AllEmitterList;

  // Plays AudioC on the default emitter (replacing its sound), or on GO
  // (destroyed after TimeToDeath seconds when that is not 0; at once when
  // negative). Nothing without a clip.
  CL_AudioType* PlayAndKill(std::shared_ptr<engine::AudioClip> AudioC,
                            engine::SceneObject* GO = nullptr, float TimeToDeath = 0,
                            bool Loop = false);
  // Stops every emitter of the channel, or only the default one.
  CL_AudioType* Stop(bool AllofType = true);
  static void StopAll();
  // Stores value (0..100) and sets every emitter's player to value / 100.
  // With writeNow false the store keeps it for this run and writes it at its
  // next flush (a slider being dragged changes it at every step).
  CL_AudioType* SetVolume(int value, bool writeNow = true);
  // The stored volume (50 written when missing), over 100 when Decimal.
  [[nodiscard]] float _GetVolume(bool Decimal = false) const;
  // _TextMessage shows PreFixo + volume + Sufixo; nothing without a label.
  CL_AudioType* AtualizarTexto(const std::string& PreFixo, const std::string& Sufixo,
                               bool Decimal = false);

  // The general volume: stored and shown only, no playback uses it.
  static void SetVolume_Geral(int value);
  [[nodiscard]] static float _GetVolume_Geral(bool Decimal = false);
  static void AtualizarTextoGeral(const std::string& PreFixo, const std::string& Sufixo,
                                  bool Decimal = false);

  [[nodiscard]] std::string ToString() const { return _EmitterName; }

 private:
  engine::AudioPlayer* _SetAudiosConfigs(std::shared_ptr<engine::AudioClip> AudioC,
                                         engine::SceneObject& GO, bool Loop);
  void SetGOConfig(const std::string& _name, engine::SceneObject* Go_Pai);

  static inline const std::string GeralName = "Geral";
};

// A volume as labels show it: whole numbers without decimals, "0.3" otherwise.
[[nodiscard]] std::string VolumeText(float volume);

}  // namespace Storybook
