/*
 * Turns a press of Escape into one step back. GoBack looks for an open panel first and considers
 * leaving the scene only when there is none. The leaving_ flag blocks a second departure until
 * OnSceneLoaded clears it.
 */
#include "game/presentation/back_key.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/ui/input.h"
#include "game/presentation/panel_size.h"
#include "game/presentation/sc_back_ground.h"

namespace Storybook {

BackKey& BackKey::Install(engine::Runtime& runtime) {
  if (auto* existing = runtime.GetService<BackKey>()) return *existing;
  return runtime.AddService(std::make_unique<BackKey>());
}

void BackKey::DispatchInput() {
  if (engine::Input::GetKeyDown(engine::Key::Escape)) GoBack();
}

void BackKey::OnSceneLoaded(engine::Scene& /*scene*/) {
  leaving_ = false;
}

bool BackKey::GoBack() {
  engine::Runtime& runtime = engine::Runtime::Current();
  // The panel drawn on top is the last open one in hierarchy order.
  _PanelSize* open = nullptr;
  // There is no early exit: each match replaces the one before, so of two open panels the later
  // one is closed.
  for (_PanelSize* panel : runtime.FindAll<_PanelSize>())
    if (panel->IsPanelOpen && panel->isActiveAndEnabled()) open = panel;
  if (open) {
    open->Close();
    return true;
  }
  engine::Scene& scene = runtime.activeScene();
  engine::SceneSource* source = runtime.sceneSource();
  bool startUp = source && source->NameAt(0) == scene.name();
  if (leaving_ || startUp || scene.name() == kStageList) return false;
  leaving_ = true;
  for (SC_BackGround* cover : runtime.FindAll<SC_BackGround>()) {
    // Only an active cover in the current scene may run the fade; when none qualifies, the scene
    // is loaded directly below.
    if (!cover->isActiveAndEnabled() || cover->object().scene() != &scene) continue;
    cover->_LoadScene(kStageList);
    return true;
  }
  runtime.LoadScene(kStageList);
  return true;
}

}  // namespace Storybook
