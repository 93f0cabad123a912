#pragma once
// The jaguar's swipes: more than 50 pixels up from where the press began
// jumps, more than 50 down crouches, both only on the ground and when no
// other action is under way. The press's starting point is taken only when a
// press begins, so a finger held past the threshold acts again as soon as it
// may (at every landing, at every crouch's end).
#include <memory>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class AudioClip;
class BoxCollider2D;
class Rigidbody2D;
class StateAnimator;
}  // namespace engine

namespace Storybook {

class _GroundDetection;

// Pixels a swipe must go beyond (exactly this many do nothing).
inline constexpr float kRunnerSwipe = 50;
// The one-step upward force of a jump.
inline constexpr float kRunnerJumpForce = 735;
// Seconds of scaled time a crouch lasts.
inline constexpr float kRunnerCrouchTime = 0.5f;

class Runner_TouchController : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Runner_TouchController>& type);

  engine::Ref<engine::Rigidbody2D> MyRB;
  engine::Ref<engine::BoxCollider2D> MyBox2D;
  engine::Vec3 MousePositionOri;
  bool DetectTouch = false;
  bool CanDoAction = true;
  engine::Ref<_GroundDetection> Ground;
  engine::Ref<engine::StateAnimator> Anim;
  // Played as a jump starts.
  std::shared_ptr<engine::AudioClip> SomPulo;
  // Seconds a crouch lasts (gentle play lengthens it).
  float TempoAbaixado = kRunnerCrouchTime;

  void OnFrame() override;
  // Jump.
  void UpTouch();
  // Crouch for TempoAbaixado seconds with the box halved towards its bottom edge.
  void DownTouch();

 private:
  void Play(const char* state);
};

}  // namespace Storybook
