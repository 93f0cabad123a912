#pragma once
// The audio manager: the first one that starts in a run makes the three
// channels under a sound parent kept across scene loads; every start also
// connects the scene's volume sliders.
#include <memory>
#include <string>

#include "engine/content/type_description.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "game/audio/cl_audio_type.h"
#include "game/core/singletons.h"

namespace Storybook {

class SI_AudioManger : public _Instance<SI_AudioManger> {
 public:
  static void Describe(engine::ComponentType<SI_AudioManger>& type);

  // A channel's name is the name of one of these values.
  enum class _TipoAudio { EfeitosSonoros = 0, Narracao = 1, Musica = 2 };
  [[nodiscard]] static std::string NameOf(_TipoAudio tipo);

  // The channels, made once per run by Init.
  static inline std::unique_ptr<CL_AudioType> _EfeitosSonoros;
  static inline std::unique_ptr<CL_AudioType> _Narracao;
  static inline std::unique_ptr<CL_AudioType> _Musica;
  // Called at the end of every manager start (for code that needs a channel
  // before the first manager started); never cleared by the manager.
  static inline engine::Signal<> DoWhenLoaded;

  // Makes each channel that does not exist yet under Go_Pai, in the order
  // effects, narration, music; existing channels are left as they are.
  static void Init(engine::SceneObject* Go_Pai);

  // A new run: forgets the channels, the sound parent and the callbacks,
  // which belonged to the runtime that ended. Runs by itself each time a
  // runtime is made (engine::RunReset).
  static void ResetForNewRun();

  void OnStart() override;

 private:
  void SetSearchGO_Pai();

  static inline engine::Ref<engine::SceneObject> GO_pai;
};

}  // namespace Storybook
