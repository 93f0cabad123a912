#pragma once
// A small stretch of the runner's forest built from content as the level
// scenes build it: Juju with her body, box, animator and components, a ground
// piece, the two panels and the leaf store; a test adds what it needs
// (a wall, a gap, leaves) and drives the pointer frame by frame.
#include <string>

#include "engine/anim/state_animator.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/input.h"
#include "game/games/runner/ground_detection.h"
#include "game/games/runner/runner_manager_player_data.h"
#include "game/games/runner/runner_touch_controller.h"
#include "game/presentation/panel_size.h"
#include "tests/game/games/game_scene_fixture.h"

namespace runnertest {

class RunnerTest : public testsupport::GameSceneTest {
 protected:
  RunnerTest() { sceneFile = "floresta.json"; }
  void SetUp() override {
    GameSceneTest::SetUp();
    MountContent();
  }

  // Juju on a long ground piece (its top at y 0), running at `speed`, with
  // `more` objects beside her.
  void Forest(float speed = 5, const std::string& more = "") {
    Place(R"(
      {"name": "Loja", "components": [{"type": "Runner_ManagerPlayerData"}]},
      {"name": "Ground", "transform": {"position": [0, -1, 0]},
       "components": [{"type": "BoxCollider2D", "size": [400, 2], "friction": 0}]},
      {"name": "Rotulo", "components": [{"type": "TextLabel", "text": "x00"}]},
      {"name": "Player", "transform": {"position": [0, 0.45, 0]},
       "components": [
         {"type": "Rigidbody2D", "mass": 2.1, "freezeRotation": true},
         {"type": "BoxCollider2D", "size": [1, 0.85], "friction": 0},
         {"type": "Runner_TouchController", "MyRB": "Player", "MyBox2D": "Player", "Ground": "Player",
          "Anim": "Player/Figura"},
         {"type": "Runner_RunFront", "Player_Rb": "Player", "VelocityX": )" +
          std::to_string(speed) + R"(},
         {"type": "_GroundDetection", "Anim": "Player/Figura", "TouchController": "Player"},
         {"type": "_PlayerCollectItem", "TMP_FolhaCount": "Rotulo"},
         {"type": "Runner_Antibug", "_LosePanel": "Perdeu", "_WinPanel": "Ganhou"}],
       "children": [{"name": "Figura", "components": [{"type": "StateAnimator", "states": [
         {"name": "Onca_Correndo", "length": 1}, {"name": "Onca_Pulando", "length": 1},
         {"name": "Onca_Abaixando", "length": 1}, {"name": "Onca_CaindoDoPulo", "length": 0.1, "loop": false}]}]}]},
      {"name": "Ganhou", "components": [{"type": "_PanelSize", "ContentToSize": "Ganhou/Corpo"}],
       "children": [{"name": "Corpo", "components": [{"type": "Image"}]}]},
      {"name": "Perdeu", "components": [{"type": "_PanelSize", "ContentToSize": "Perdeu/Corpo"}],
       "children": [{"name": "Corpo", "components": [{"type": "Image"}]}]})" +
          more);
  }

  engine::SceneObject& player() { return Get("Player"); }
  Storybook::Runner_TouchController& touch() {
    return *player().GetComponent<Storybook::Runner_TouchController>();
  }
  Storybook::_GroundDetection& ground() {
    return *player().GetComponent<Storybook::_GroundDetection>();
  }
  engine::BoxCollider2D& box() { return *player().GetComponent<engine::BoxCollider2D>(); }
  engine::Rigidbody2D& body() { return *player().GetComponent<engine::Rigidbody2D>(); }
  const std::string& animState() {
    return Get("Player/Figura").GetComponent<engine::StateAnimator>()->currentState();
  }
  Storybook::Runner_ManagerPlayerData& store() {
    return *Get("Loja").GetComponent<Storybook::Runner_ManagerPlayerData>();
  }
  bool PanelOpen(const std::string& name) {
    return Get(name).GetComponent<Storybook::_PanelSize>()->IsPanelOpen;
  }
  float x() { return player().transform().position().x; }

  // One frame with the pointer at a screen point, held or not.
  void Pointer(engine::Vec2 screen, bool down) {
    engine::Input::BeginFrame();
    engine::Input::FeedPointer(screen, down);
    rt().Frame(kFrame);
  }
  // A press at (600, 300), moved straight up by dy pixels over three frames, held there.
  void SwipeAndHold(float dy) {
    Pointer({600, 300}, true);
    for (int i = 1; i <= 3; ++i) Pointer({600, 300 + dy * float(i) / 3.0f}, true);
  }
  void Swipe(float dy) {
    SwipeAndHold(dy);
    Pointer({600, 300 + dy}, false);
  }
  // Lets Juju settle onto the ground.
  void Land() {
    for (int i = 0; i < 120 && !ground().OnGround; ++i) Idle(kFrame);
    ASSERT_TRUE(ground().OnGround);
    Idle(0.1);
  }
};

}  // namespace runnertest
