#pragma once
// The runner level set-up: reads the stored level, places the jaguar at that
// level's start and names the book scene the win panel continues to.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

namespace Storybook {

class Sc_CallScene;

// The index into the start positions for a level: level - 1, or 0 (level 1's
// start) when the level has no entry; nullopt when there are no positions.
[[nodiscard]] std::optional<size_t> RunnerStartIndex(int level, size_t positions);

// The book scene after a level: "Runner_Book_" and level + 1 up to level 3,
// otherwise `editorScene` unchanged.
[[nodiscard]] std::string RunnerNextScene(int level, const std::string& editorScene);

// Gentle play: the most easing steps a level takes.
inline constexpr int kRunnerEaseFloor = 3;
// Seconds each easing step adds to a crouch.
inline constexpr float kRunnerCrouchStep = 0.25f;
// How long a crouch lasts after `steps` lost tries in a row: longer each, so
// that a child who crouches early is still down as the branch goes over.
[[nodiscard]] float RunnerEasedCrouch(float designed, int steps);

class Runner_LoadSceneInfo : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Runner_LoadSceneInfo>& type);

  int32_t LevelHere = 0;
  engine::Ref<Sc_CallScene> ContinuarHistoria;
  engine::Ref<engine::SceneObject> Player;
  engine::Ref<engine::SceneObject> CameraM;
  // Start of level n at entry n - 1.
  std::vector<engine::Vec3> PositionsLevel;

  void OnStart() override;
  void LoadLevelConfig();
  void LoadBookScene();
  // Gentle play: the jaguar runs slower after lost tries.
  void EaseRun();

  // Where the camera would start (the level entry's x, its own y and z); not
  // applied, the camera follows the jaguar.
  [[nodiscard]] engine::Vec3 cameraStart() const { return cameraStart_; }

 private:
  engine::Vec3 cameraStart_;
};

}  // namespace Storybook
