/*
 * Changes the scene at once, with no fade, to the name set in content or given through
 * _SetSceneName before _StartScene. A name that cannot be loaded leads to the story list instead.
 */
#include "game/presentation/sc_call_scene.h"

#include "engine/anim/tweens.h"
#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "game/presentation/back_key.h"

namespace Storybook {

void LoadSceneOrStageList(const std::string& name) {
  engine::Runtime& runtime = engine::Runtime::Current();
  if (runtime.LoadScene(name)) return;
  engine::Log::Warning("Cena '" + name + "' não existe; voltando à lista de histórias");
  runtime.LoadScene(BackKey::kStageList);
}

void Sc_CallScene::_StartScene() {
  engine::Runtime& runtime = engine::Runtime::Current();
  // The time scale belongs to the runtime, not to the scene, so a slowed or stopped clock would
  // otherwise carry over into the next one.
  runtime.time().SetTimeScale(1);
  // Overwrites SceneToCall, so a name given earlier has no effect while LoadThisScene is on.
  if (LoadThisScene) SceneToCall = runtime.activeScene().name();
  // Tweens of the old scene must not reach into the new one.
  engine::Tweens::Reset();
  LoadSceneOrStageList(SceneToCall);
}

void Sc_CallScene::_SetSceneName(std::string Nome) {
  SceneToCall = std::move(Nome);
}

void Sc_CallScene::Describe(engine::ComponentType<Sc_CallScene>& type) {
  type.Name("Sc_CallScene")
      .Field("SceneToCall", &Sc_CallScene::SceneToCall)
      .Field("LoadThisScene", &Sc_CallScene::LoadThisScene)
      .Operation("_StartScene", &Sc_CallScene::_StartScene)
      .Operation("_SetSceneName", &Sc_CallScene::_SetSceneName);
}

}  // namespace Storybook
