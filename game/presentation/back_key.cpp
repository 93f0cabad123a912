#include "game/presentation/back_key.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "game/presentation/panel_size.h"
#include "game/presentation/sc_back_ground.h"
#include "game/presentation/scene_readiness.h"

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
  const double now = runtime.time().realTime();
  if (now - lastActed_ < kRepeatSeconds) return false;
  if (leaving_ || SceneChangeUnderWay() || SceneCovered()) return false;
  bool acted = false;
  if (_PanelSize* open = TopOpenPanel())
    acted = AnswerPanel(*open);
  else
    acted = LeaveToStageList();
  if (acted) lastActed_ = now;
  return acted;
}

_PanelSize* BackKey::TopOpenPanel() {
  // The panel drawn on top is the last open one in hierarchy order.
  _PanelSize* open = nullptr;
  for (_PanelSize* panel : engine::Runtime::Current().FindAll<_PanelSize>())
    if (panel->IsPanelOpen && panel->isActiveAndEnabled()) open = panel;
  return open;
}

bool BackKey::AnswerPanel(_PanelSize& panel) {
  if (!panel.BackKeyPresses) {
    panel.Close();
    return true;
  }
  // A result panel is never closed: its way on is the only way out. Until it
  // is fully open its buttons take nothing, and neither does the key.
  engine::Button* wayOn = panel.BackKeyPresses.Get();
  if (!panel.fullyOpen() || !wayOn->isActiveAndEnabled() || !wayOn->IsInteractable()) return false;
  wayOn->Press();
  return true;
}

bool BackKey::LeaveToStageList() {
  engine::Runtime& runtime = engine::Runtime::Current();
  engine::Scene& scene = runtime.activeScene();
  engine::SceneSource* source = runtime.sceneSource();
  bool startUp = source && source->NameAt(0) == scene.name();
  if (startUp || scene.name() == kStageList) return false;
  leaving_ = true;
  for (SC_BackGround* cover : runtime.FindAll<SC_BackGround>()) {
    if (!cover->isActiveAndEnabled() || cover->object().scene() != &scene) continue;
    cover->_LoadScene(kStageList);
    return true;
  }
  runtime.LoadScene(kStageList);
  return true;
}

}  // namespace Storybook
