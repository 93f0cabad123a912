#pragma once
// Plays a rig on its object. When the object is created it builds a child
// "SkeletonParts" with one object per slot, in draw order, holding the slot's picture: a sprite in
// world space, or an image when the object sits on a canvas. Every late
// frame it advances its animation state (scaled time unless told otherwise),
// poses the bones and places the slot children. Switched off, it stands
// still; destroyed, its parts go with it.
//
// Content: {"type": "RigPlayer", "rig": "rigs/nina", "animation": "idle",
//           "loop": true, "timeScale": 1, "defaultMix": 0.15, "sortingOrder": 0}
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/rig.h"
#include "engine/anim/rig_animation_state.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class SceneObject;

class RigPlayer : public Component {
 public:
  /// Content fields and event-list operations (see the header comment).
  static void Describe(ComponentType<RigPlayer>& type);

  /// The rig played ("rigs/nina" in content).
  std::shared_ptr<Rig> rig;
  /// Played on track 0 when the player starts, unless something was set before.
  std::string animation;
  /// Whether that start animation loops.
  bool loop = true;
  /// Multiplies the time of every track (copied into the state when it is made).
  float timeScale = 1;
  /// Cross-fade in seconds between animations without a mix of their own.
  float defaultMix = 0.15f;
  /// Runs on real time (goes on while the game is paused).
  bool unscaledTime = false;
  /// Sorting order of the slot sprites in world space.
  int sortingOrder = 0;

  /// The tracks: set, queue and read the animations here. Made on first use;
  /// the same object for the player's life (a new rig empties its tracks).
  [[nodiscard]] RigAnimationState& state();
  /// Plays an animation on track 0 (looped as the loop field says); for event lists.
  void SetAnimationName(const std::string& name);
  /// Plays an animation once on track 0; for event lists.
  void PlayOnce(const std::string& name);
  /// Queues an animation on track 0 after what plays (looped as the loop field says).
  void QueueAnimation(const std::string& name);
  /// The name playing on track 0, empty when none.
  [[nodiscard]] std::string AnimationName() const;

  /// Swaps the rig (rebuilding the parts) and clears the tracks.
  void SetRig(std::shared_ptr<Rig> newRig);
  /// The child object showing a slot, null when there is no such slot.
  [[nodiscard]] SceneObject* SlotObject(const std::string& slotName) const;
  /// A bone's position in world space (the object's position when unknown).
  [[nodiscard]] Vec3 BoneWorldPosition(const std::string& boneName) const;
  /// The pose last applied.
  [[nodiscard]] const RigPose& pose() const { return pose_; }

  /// Moves the animations on by seconds and poses the parts (the late frame
  /// does this with the frame's time; tests and benchmarks may call it).
  void Advance(float seconds);

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

 private:
  void Build();
  void ClearParts();
  void PlaceParts();
  [[nodiscard]] Placement BoneToRig(int bone) const;

  std::unique_ptr<RigAnimationState> state_;
  Ref<SceneObject> partsRoot_;
  std::shared_ptr<Rig> builtRig_;
  bool onCanvas_ = false;
  RigPose pose_;
  std::vector<Placement> boneWorld_;  ///< rig space, per bone, from the last pose
  struct Part {
    Ref<SceneObject> object;
    int attachment = -2;  ///< shown now (-2: not yet set)
    Color color{-1, -1, -1, -1};
  };
  std::vector<Part> parts_;
};

}  // namespace engine
