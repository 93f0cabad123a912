#pragma once
// A small basketball court built from content as the game scenes build it:
// camera, heads-up display with its markers, shooter with the aiming overlay
// and the dots, hoop, limits and the two panels; the level records come from
// the test's own content folder.
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/input.h"
#include "game/games/basketball/basquete_goal_manager.h"
#include "game/games/basketball/basquete_shot_ball.h"
#include "game/games/basketball/basqueteqz_main_canvas.h"
#include "game/presentation/panel_size.h"
#include "tests/game/games/game_scene_fixture.h"

namespace basketballtest {

// Screen pixels per world unit with the test camera (orthographic size 5 on 1280x720).
constexpr float kPixelsPerUnit = 72;

class BasketballTest : public testsupport::GameSceneTest {
 protected:
  BasketballTest() { sceneFile = "quadra.json"; }
  void SetUp() override {
    GameSceneTest::SetUp();
    WriteContent("templates/marcador.json", R"({"name": "Marcador", "rect": {"size": [60, 60]},
      "components": [{"type": "Image"}],
      "children": [{"name": "Luz", "transform": {"scale": [0, 0, 1]}, "components": [{"type": "Image"}]}]})");
    MountContent();
  }

  // The court (and `more` objects that may refer to it); `tries` and `baskets`
  // go to the display, the markers are made.
  void Court(int tries = 3, int baskets = 3, const std::string& more = "") {
    Place(R"(
      {"name": "Camera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera", "orthographicSize": 5},
                      {"type": "_CameraFollowSmooth"}]},
      {"name": "Placar", "components": [{"type": "Canvas"},
         {"type": "BasqueteQZ_MainCanvas", "_Gp_Goal": "Placar/Gols", "_TP_Tentativas": "Placar/Tentativas",
          "_Tentativas": )" +
          std::to_string(tries) + R"(, "_AcertosNecessarios": )" + std::to_string(baskets) + R"(,
          "Pb_AcertosNecessariosUI": "templates/marcador", "AcertosNecessariosParent": "Placar/Gols"},
         {"type": "Basquete_GoalManager", "AnimTempo": 0.2, "Pn_YouWin": "Ganhou"}],
       "children": [{"name": "Gols"},
                    {"name": "Tentativas", "components": [{"type": "TextLabel", "text": "Tentativas:"}]}]},
      {"name": "Mira", "active": false, "components": [{"type": "Canvas"}],
       "children": [{"name": "Barra", "components": [{"type": "Image", "imageType": "Filled"}]},
                    {"name": "Forca", "components": [{"type": "TextLabel"}]},
                    {"name": "Angulo", "components": [{"type": "TextLabel"}]}]},
      {"name": "Pontos", "children": [{"name": "P0", "active": false}, {"name": "P1", "active": false},
                                      {"name": "P2", "active": false}],
       "components": [{"type": "_DotsPath"}]},
      {"name": "Moldes", "active": false, "children": [
         {"name": "Bola", "components": [{"type": "Rigidbody2D", "mass": 1, "angularDrag": 3},
            {"type": "CircleCollider2D", "radius": 0.3}, {"type": "Basquete_BolaControler"}]}]},
      {"name": "Nina", "components": [{"type": "Basquete_ShotBall", "MyCanvas": "Mira",
          "Pn_YouLose": "Perdeu", "MyFilledPowerImg": "Mira/Barra", "Go_Ball": "Moldes/Bola",
          "PosNasceBola": "Nina/Mao", "DotsPath": "Pontos", "TP_AngleShot": "Mira/Angulo",
          "TP_STRShot": "Mira/Forca", "CameraFollowScript": "Camera",
          "Anim_IdleComBola": "idle_ball", "Anim_IdleLancaBola": "throw", "Anim_IdleSemBola": "idle"}],
       "children": [{"name": "Mao", "transform": {"position": [-4, 0, 0]}}]},
      {"name": "Ganhou", "components": [{"type": "_PanelSize", "ContentToSize": "Ganhou/Corpo"}],
       "children": [{"name": "Corpo", "components": [{"type": "Image"}]}]},
      {"name": "Perdeu", "components": [{"type": "_PanelSize", "ContentToSize": "Perdeu/Corpo"}],
       "children": [{"name": "Corpo", "components": [{"type": "Image"}]}]})" +
          more);
    display().InitMe();
    Frames(1);
  }

  Storybook::Basquete_ShotBall& shooter() {
    return *Get("Nina").GetComponent<Storybook::Basquete_ShotBall>();
  }
  Storybook::BasqueteQZ_MainCanvas& display() {
    return *Get("Placar").GetComponent<Storybook::BasqueteQZ_MainCanvas>();
  }
  Storybook::Basquete_GoalManager& goals() {
    return *Get("Placar").GetComponent<Storybook::Basquete_GoalManager>();
  }
  bool PanelOpen(const std::string& name) {
    return Get(name).GetComponent<Storybook::_PanelSize>()->IsPanelOpen;
  }

  // The screen point of a world point (camera at the origin).
  static engine::Vec2 Screen(engine::Vec2 world) {
    return {640 + world.x * kPixelsPerUnit, 360 + world.y * kPixelsPerUnit};
  }
  // One frame with the pointer at a world point, held or not.
  void Pointer(engine::Vec2 world, bool down) {
    engine::Input::BeginFrame();
    engine::Input::FeedPointer(Screen(world), down);
    rt().Frame(kFrame);
  }
  // Press at `from`, move to `to` over a few frames, release there.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 4) {
    Pointer(from, true);
    for (int i = 1; i <= steps; ++i) Pointer(from + (to - from) * (float(i) / float(steps)), true);
    Pointer(to, false);
  }
  // The thrown ball, or nullptr.
  engine::SceneObject* Ball() { return shooter().BallInScene.Get(); }
};

}  // namespace basketballtest
