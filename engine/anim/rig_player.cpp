/*
 * Shows a playing rig through child objects, one per slot. Build creates the parts and the rest
 * pose; Advance then moves the animation state on, has it write pose_, and PlaceParts turns that
 * pose into bone placements and from those into pictures, colours and transforms. The public rig
 * is the one wanted, while builtRig_ is the one that parts_, pose_ and boneWorld_ are indexed by.
 * Advance compares the two and rebuilds when they differ, so assigning the field directly also
 * works.
 */
#include "engine/anim/rig_player.h"

#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// The child holding the parts; rebuilt, never copied along.
constexpr const char* kPartsName = "SkeletonParts";

// Builds a placement that scales first, then turns, then moves. (a, b) is where the x axis ends up
// and (c, d) the y axis: 90 degrees with sx 2 gives (0, 2) for the x axis.
Placement Local(float x, float y, float degrees, float sx, float sy) {
  float r = degrees * kDegToRad;
  float cs = std::cos(r), sn = std::sin(r);
  Placement p;
  p.a = cs * sx;
  p.b = sn * sx;
  p.c = -sn * sy;
  p.d = cs * sy;
  p.tx = x;
  p.ty = y;
  return p;
}

}  // namespace

// The strings are the names used by content, so changing one breaks the files that mention it,
// whatever the C++ member is called.
void RigPlayer::Describe(ComponentType<RigPlayer>& type) {
  type.Name("RigPlayer")
      .Field("rig", &RigPlayer::rig)
      .Field("animation", &RigPlayer::animation)
      .Field("loop", &RigPlayer::loop)
      .Field("timeScale", &RigPlayer::timeScale)
      .Field("defaultMix", &RigPlayer::defaultMix)
      .Field("unscaledTime", &RigPlayer::unscaledTime)
      .Field("sortingOrder", &RigPlayer::sortingOrder)
      .Operation("SetAnimationName", &RigPlayer::SetAnimationName)
      .Operation("PlayOnce", &RigPlayer::PlayOnce)
      .Operation("QueueAnimation", &RigPlayer::QueueAnimation);
}

RigAnimationState& RigPlayer::state() {
  if (!state_) {
    state_ = std::make_unique<RigAnimationState>(rig);
    state_->timeScale = timeScale;
    state_->defaultMix = defaultMix;
  } else if (state_->rig() != rig) {
    // Same object, so whoever holds it keeps a live one: the tracks start
    // empty for the new rig, the settings and listeners stay.
    RigAnimationState fresh(rig);
    fresh.timeScale = state_->timeScale;
    fresh.defaultMix = state_->defaultMix;
    fresh.onEvent = std::move(state_->onEvent);
    fresh.onComplete = std::move(state_->onComplete);
    *state_ = std::move(fresh);
  }
  // Later changes to the timeScale and defaultMix fields do not reach an existing state; change
  // them on the returned object instead.
  return *state_;
}

void RigPlayer::SetAnimationName(const std::string& name) {
  state().SetAnimation(0, name, loop);
}

void RigPlayer::PlayOnce(const std::string& name) {
  state().SetAnimation(0, name, false);
}

void RigPlayer::QueueAnimation(const std::string& name) {
  state().AddAnimation(0, name, loop);
}

// Does not create the state, so asking before first use simply gives an empty name.
std::string RigPlayer::AnimationName() const {
  return state_ ? state_->CurrentName(0) : std::string();
}

void RigPlayer::SetRig(std::shared_ptr<Rig> newRig) {
  // Both comparisons are needed: if the rig field was assigned directly, newRig equals rig while
  // the parts still belong to the old one.
  if (newRig == rig && builtRig_ == rig) return;
  rig = std::move(newRig);
  if (state_) static_cast<void>(state());  // empties the tracks for the new rig
  // Before creation the rebuild is left to OnCreate. A null rig removes the parts and builds none.
  // The start animation is not played again, since only OnStart reads that field.
  if (created()) Build();
}

// Works because parts_ has one entry per slot in the rig's own order, so a slot index is also a
// part index.
SceneObject* RigPlayer::SlotObject(const std::string& slotName) const {
  int slot = builtRig_ ? builtRig_->FindSlot(slotName) : -1;
  if (slot < 0 || static_cast<std::size_t>(slot) >= parts_.size()) return nullptr;
  return parts_[static_cast<std::size_t>(slot)].object.Get();
}

// Answers from the last placed pose, so an animation set since then shows only after the next
// Advance. At 100 pixels per unit, a bone 80 pixels up lies 0.8 above the parts root before that
// root's own transform applies.
Vec3 RigPlayer::BoneWorldPosition(const std::string& boneName) const {
  int bone = builtRig_ ? builtRig_->FindBone(boneName) : -1;
  if (bone < 0 || static_cast<std::size_t>(bone) >= boneWorld_.size()) {
    Log::Warning("RigPlayer: there is no bone named '" + boneName + "'", this);
    return transform().position();
  }
  const Placement& p = boneWorld_[static_cast<std::size_t>(bone)];
  float unit = onCanvas_ ? 1 : builtRig_->pixelsPerUnit;
  SceneObject* root = partsRoot_.Get();
  Vec2 world = (root ? root->transform() : transform()).TransformPoint({p.tx / unit, p.ty / unit});
  return {world.x, world.y, transform().position().z};
}

void RigPlayer::OnCreate() {
  Build();
}

void RigPlayer::OnStart() {
  if (!rig) {
    Log::Warning("RigPlayer: no rig to play", this);
    return;
  }
  // An animation that other code put on track 0 before the start takes precedence over the field.
  if (!animation.empty() && state().CurrentName(0).empty())
    state().SetAnimation(0, animation, loop);
  // A step of zero moves no time but still applies and places the pose, so the first animation
  // pose is in place before the first late frame.
  Advance(0);
}

void RigPlayer::OnLateFrame() {
  if (!Runtime::Exists()) return;
  TimeState& time = Runtime::Current().time();
  Advance(unscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
}

void RigPlayer::OnDestroyed() {
  parts_.clear();
}

void RigPlayer::ClearParts() {
  // Also a parts object copied along with this player from a built one.
  if (SceneObject* old = object().FindChild(kPartsName)) Runtime::Current().DestroyNow(*old);
  // Covers a parts root that is no longer a child under the expected name.
  if (SceneObject* old = partsRoot_.Get()) Runtime::Current().DestroyNow(*old);
  partsRoot_.Reset();
  parts_.clear();
  // Without a built rig the lookups find nothing and PlaceParts returns at once, until Build sets
  // it again.
  builtRig_.reset();
}

void RigPlayer::Build() {
  if (!Runtime::Exists()) return;
  ClearParts();
  if (!rig) return;
  builtRig_ = rig;
  // Decided once per build. A player moved onto or off a canvas keeps its kind of parts until the
  // next rebuild.
  onCanvas_ = object().GetComponentInParent<Canvas>() != nullptr;
  SceneObject& root = Runtime::Current().CreateObject(kPartsName, &object());
  if (onCanvas_) {
    root.transform().SetSizeDelta({0, 0});
    root.transform().SetLocalPosition({0, 0, 0});
  }
  partsRoot_ = Ref<SceneObject>(&root);
  // One child per slot in draw order: canvases draw their children in
  // hierarchy order and sprites of one sorting order in switch-on order, so
  // both show the slots first to last.
  for (const RigSlot& slot : rig->slots) {
    SceneObject& child = Runtime::Current().CreateObject(slot.name, &root);
    if (onCanvas_) {
      Image& image = child.AddComponent<Image>();
      // Slot pictures take no pointer hits.
      image.raycastTarget = false;
    } else {
      child.AddComponent<SpriteRenderer>().SetSortingOrder(sortingOrder);
    }
    // Added even for a slot without attachments, to keep part and slot indices equal.
    parts_.push_back({Ref<SceneObject>(&child)});
  }
  // PlaceParts reads pose_ for each bone without a bounds check, so the pose must be sized for
  // this rig first.
  pose_.SetToRest(*rig);
  PlaceParts();
}

void RigPlayer::Advance(float seconds) {
  if (!rig) return;
  if (builtRig_ != rig) Build();
  RigAnimationState& s = state();
  s.Update(seconds);
  s.Apply(pose_);
  PlaceParts();
}

void RigPlayer::PlaceParts() {
  if (!builtRig_) return;
  const Rig& r = *builtRig_;
  boneWorld_.resize(r.bones.size());
  // One pass is enough because parents come before their children. With a root turned by 90
  // degrees, an arm at (10, 80) lands at (-80, 10) in rig space.
  for (std::size_t i = 0; i < r.bones.size(); ++i) {
    const RigPose::Bone& b = pose_.bones[i];
    Placement local = Local(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
    int parent = r.bones[i].parent;
    boneWorld_[i] = parent < 0 ? local : boneWorld_[static_cast<std::size_t>(parent)].Then(local);
  }
  float unit = onCanvas_ ? 1 : r.pixelsPerUnit;
  // The parts hang from the player's own origin, whatever its rectangle became.
  if (SceneObject* root = partsRoot_.Get()) root->transform().SetLocalPosition({0, 0, 0});
  for (std::size_t i = 0; i < parts_.size() && i < r.slots.size(); ++i) {
    Part& part = parts_[i];
    SceneObject* o = part.object.Get();
    if (!o) continue;
    const RigSlot& slot = r.slots[i];
    const RigPose::Slot& look = pose_.slots[i];
    // An index outside the slot's attachments counts as hidden instead of being used.
    int shown =
        look.attachment >= 0 && static_cast<std::size_t>(look.attachment) < slot.attachments.size()
            ? look.attachment
            : -1;
    const RigAttachment* att =
        shown >= 0 ? &slot.attachments[static_cast<std::size_t>(shown)] : nullptr;
    Color color = look.color;
    // shown is never below -1, so a new part's -2 always differs and its first pass sets the
    // picture. After that the components are touched only on a change.
    if (shown != part.attachment) {
      part.attachment = shown;
      std::shared_ptr<Sprite> sprite = att ? att->sprite : nullptr;
      if (onCanvas_) {
        if (auto* image = o->GetComponent<Image>()) {
          image->SetSprite(sprite);
          image->SetEnabled(sprite != nullptr);
          // An image needs its rectangle fitted to each picture, while a world-space sprite
          // already carries the attachment's pivot.
          if (sprite) {
            o->transform().SetPivot(att->pivot);
            o->transform().SetSizeDelta(sprite->size());
          }
        }
      } else if (auto* sr = o->GetComponent<SpriteRenderer>()) {
        // A sprite renderer without a sprite draws nothing and keeps its place in the order.
        sr->SetSprite(sprite);
      }
    }
    // A new part starts at -1 in each channel, so an ordinary colour counts as a change on the
    // first pass.
    if (!(color == part.color)) {
      part.color = color;
      if (onCanvas_) {
        if (auto* image = o->GetComponent<Image>()) image->SetColor(color);
      } else if (auto* sr = o->GetComponent<SpriteRenderer>()) {
        sr->SetColor(color);
      }
    }
    // A hidden slot keeps its last transform. Its colour was already updated above, so it is right
    // when a picture returns.
    if (!att) continue;
    Placement m = boneWorld_[static_cast<std::size_t>(slot.bone)].Then(
        Local(att->x, att->y, att->rotation, att->scaleX, att->scaleY));
    // Position, turn and scale of the part; a shear from unequal scales under
    // a turned parent is dropped (rigs scale their leaves, not their limbs).
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    // The determinant carries the sign of a mirrored part, which a plain length would lose. A
    // scale of (-1, 1) comes out as sx 1, sy -1 and a turn of 180 degrees, which draws the same
    // picture. A collapsed x axis gives 0 instead of a division by zero.
    float sy = sx > 0 ? (m.a * m.d - m.b * m.c) / sx : 0;
    float degrees = std::atan2(m.b, m.a) / kDegToRad;
    Transform& t = o->transform();
    t.SetLocalPosition({m.tx / unit, m.ty / unit, 0});
    t.SetLocalEulerAngles({0, 0, degrees});
    t.SetLocalScale({sx, sy, 1});
  }
}

}  // namespace engine
