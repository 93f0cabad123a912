/*
 * Answers both questions afresh on each call, from the runtime's pending load and the covers it
 * finds, and keeps no state of its own.
 */
#include "game/presentation/scene_readiness.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "game/presentation/sc_back_ground.h"

namespace Storybook {

bool SceneChangeUnderWay() {
  engine::Runtime& runtime = engine::Runtime::Current();
  if (runtime.loadPending()) return true;
  // A leaving cover counts whatever its scene; SceneCovered accepts only the active scene's.
  for (SC_BackGround* cover : runtime.FindAll<SC_BackGround>())
    if (cover->leaving()) return true;
  return false;
}

bool SceneCovered() {
  engine::Runtime& runtime = engine::Runtime::Current();
  for (SC_BackGround* cover : runtime.FindAll<SC_BackGround>())
    if (cover->object().scene() == &runtime.activeScene() && cover->Covers()) return true;
  return false;
}

}  // namespace Storybook
