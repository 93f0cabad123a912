/*
 * Turns the stored level into a start position, a follow-up book scene and a crouch length.
 * OnStart reads LevelHere first, because both the placing and the choice of book scene work from
 * it. EaseRun does not use LevelHere: it asks LevelEase by the level key and then adjusts the
 * touch controller on the player object.
 */
#include "game/games/runner/runner_load_scene_info.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/games/frame/level_set_up.h"
#include "game/games/runner/runner_touch_controller.h"
#include "game/games/runner/scene_config_runner.h"
#include "game/presentation/level_ease.h"
#include "game/presentation/sc_call_scene.h"

namespace Storybook {

std::optional<size_t> RunnerStartIndex(int level, size_t positions) {
  if (positions == 0) return std::nullopt;
  // With 3 positions, level 3 gives index 2, while levels 0 and 4 give 0. Level 0 needs the first
  // test: it would pass the second, and level - 1 would wrap to a huge index.
  if (level < 1 || static_cast<size_t>(level) > positions) return 0;
  return static_cast<size_t>(level - 1);
}

std::string RunnerNextScene(int level, const std::string& editorScene) {
  if (level <= 3) return BookSceneAfter("Runner", level);
  return editorScene;
}

float RunnerEasedCrouch(float designed, int steps) {
  // A designed 0.5 s with 2 steps gives 1.0 s; 5 steps count as 3 and give 1.25 s.
  return designed + kRunnerCrouchStep * static_cast<float>(std::clamp(steps, 0, kRunnerEaseFloor));
}

void Runner_LoadSceneInfo::OnStart() {
  LevelHere = StoredLevel(SceneConfig_Runner::_StrRunnerLevel);
  LoadLevelConfig();
  LoadBookScene();
  EaseRun();
}

void Runner_LoadSceneInfo::EaseRun() {
  const int steps = LevelEase::Steps(SceneConfig_Runner::_StrRunnerLevel, kRunnerEaseFloor);
  engine::SceneObject* player = Player.Get();
  if (steps == 0 || !player) return;
  // The extra time is added to the value the controller holds now, so a second call on the same
  // controller would lengthen the crouch again.
  if (Runner_TouchController* touch = player->GetComponent<Runner_TouchController>())
    touch->TempoAbaixado = RunnerEasedCrouch(touch->TempoAbaixado, steps);
}

void Runner_LoadSceneInfo::LoadLevelConfig() {
  const std::optional<size_t> index = RunnerStartIndex(LevelHere, PositionsLevel.size());
  if (!index) {
    engine::Log::Warning("Corrida sem posições de nível: o jaguar fica onde está", &object());
    return;
  }
  // A level without an entry (also the absent key's 0) would read outside
  // the list: it starts where level 1 starts.
  if (*index != static_cast<size_t>(LevelHere - 1)) {
    // Reached just when the index fell back: level 5 of 3 compares 0 with 4, and level 0 compares
    // 0 with a wrapped -1. Level 1 has 0 on both sides and logs nothing.
    engine::Log::Warning("Nível da corrida sem posição: " + std::to_string(LevelHere) +
                             "; usando a posição do nível 1",
                         &object());
  }
  const engine::Vec3 start = PositionsLevel[*index];
  if (engine::SceneObject* player = Player.Get()) player->transform().SetPosition(start);
  if (engine::SceneObject* camera = CameraM.Get()) {
    const engine::Vec3 at = camera->transform().position();
    cameraStart_ = {start.x, at.y, at.z};
  }
}

void Runner_LoadSceneInfo::LoadBookScene() {
  Sc_CallScene* next = ContinuarHistoria.Get();
  if (!next) return;
  // The scene already set on the component is the fallback, so past level 3 it is written back
  // unchanged.
  next->SceneToCall = RunnerNextScene(LevelHere, next->SceneToCall);
}

void Runner_LoadSceneInfo::Describe(engine::ComponentType<Runner_LoadSceneInfo>& type) {
  type.Name("Runner_LoadSceneInfo")
      .Field("ContinuarHistoria", &Runner_LoadSceneInfo::ContinuarHistoria)
      .Field("Player", &Runner_LoadSceneInfo::Player)
      .Field("CameraM", &Runner_LoadSceneInfo::CameraM)
      .Field("PositionsLevel", &Runner_LoadSceneInfo::PositionsLevel)
      .Operation("LoadLevelConfig", &Runner_LoadSceneInfo::LoadLevelConfig)
      .Operation("LoadBookScene", &Runner_LoadSceneInfo::LoadBookScene);
}

}  // namespace Storybook
