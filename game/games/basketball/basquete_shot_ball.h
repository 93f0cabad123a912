#pragma once
// The shooter: the reader presses anywhere, drags back like a slingshot to
// aim (dotted path, power bar, strength and angle labels) and lets go; half a
// second later the ball leaves the shooter's hands with a one-step force.
//
// Phase: 0 ready (holding the ball), 1 aiming, 2 throwing (the throw
// animation plays), 3 ball in play. Pointer input is ignored in 2 and 3.
#include <cstdint>
#include <string>
#include "engine/content/type_description.h"

#include "engine/content/event_list.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_object.h"

namespace engine {
class Camera;
class RigAnimationState;
class RigPlayer;
class Canvas;
class Image;
class TextGraphic;
}  // namespace engine

namespace Storybook {

class _CameraFollowSmooth;
class _DotsPath;
class _PanelSize;

// What one drag step shows and aims: the power bar's fill, the force vector
// and the two labels' texts.
struct BasqueteAim {
  float power = 0;
  engine::Vec2 force;
  std::string strengthText;
  std::string angleText;
};

// The aim for a press at `initial` and the pointer now at `pointer` (world points).
[[nodiscard]] BasqueteAim BasqueteAimFor(engine::Vec2 initial, engine::Vec2 pointer,
                                         engine::Vec2 ForcaBase, float ForcaMultiply);

// The force a throw gives the ball: `strength` along the direction from the
// release point to the press point (along +x when they coincide). The dots
// are placed for this force, so they show the throw the ball really gets.
[[nodiscard]] engine::Vec2 BasqueteThrowForce(engine::Vec2 initial, engine::Vec2 release,
                                              float strength);

class Basquete_ShotBall : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Basquete_ShotBall>& type);

  // The aiming overlay (power bar and labels); switched on while aiming.
  engine::Ref<engine::Canvas> MyCanvas;
  engine::Ref<_PanelSize> Pn_YouLose;
  engine::Ref<engine::Image> MyFilledPowerImg;
  engine::EventList OnShot;
  // The ball to copy: an object switched on under a switched-off parent, so
  // only its copies play. Recognised by the name "Bola".
  engine::Ref<engine::SceneObject> Go_Ball;
  engine::Ref<engine::SceneObject> PosNasceBola;
  engine::Ref<_DotsPath> DotsPath;
  engine::Ref<engine::TextGraphic> TP_AngleShot;
  engine::Ref<engine::TextGraphic> TP_STRShot;
  engine::Ref<_CameraFollowSmooth> CameraFollowScript;
  engine::Ref<engine::SceneObject> BallInScene;
  int32_t Phase = 0;
  engine::Vec2 InitialPoint;
  engine::Ref<engine::Camera> MainCamera;
  engine::Vec2 ForcaBase{20, 20};
  float ForcaMultiply = 350;
  float Forca = 2000;
  engine::Vec2 ForcaVetor;
  engine::Vec2 MouseFixedPosition;
  // Skeletal animations: holding the ball, throwing it, waiting without it.
  std::string Anim_IdleComBola;
  std::string Anim_IdleLancaBola;
  std::string Anim_IdleSemBola;
  // The shooter's skeletal player; its animation state is taken at start.
  engine::Ref<engine::RigPlayer> SkeletonAnim;
  // A press that begins on a button of the interface (pause, panels) is the
  // button's, not an aim.
  bool IgnorarToqueNaInterface = true;
  // Shown, gently pulsing, while the reader presses and no ball is ready yet:
  // one is on its way (optional).
  engine::Ref<engine::SceneObject> SinalBolaVindo;

  void OnStart() override;
  void OnFrame() override;

  // The animation last set on track 0 (empty before the first).
  [[nodiscard]] const std::string& currentAnimation() const { return currentAnimation_; }

 private:
  void MouseDown();
  void MouseDrag();
  void MouseUp();
  void AplicarForca();
  engine::Routine AplicarForcaDepois(float seconds);
  [[nodiscard]] bool NoBall() const;
  [[nodiscard]] engine::Vec2 PointerWorld() const;
  // Sets a looping animation on track 0 of the shooter's skeletal player.
  void SetAnimation(const std::string& name);
  // Shows the sign of a ball on its way while a press waits for one.
  void ShowBallComing(bool pressWaiting);

  engine::RigAnimationState* AnimState = nullptr;
  std::string currentAnimation_;
  bool pressOnInterface_ = false;
  // The pointer's world point at the release: the throw's direction.
  engine::Vec2 releasePoint_;
  float signTime_ = 0;
};

}  // namespace Storybook
