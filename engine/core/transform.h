#pragma once
// The hierarchy node of a scene object: local position, rotation and scale,
// and world placement through the parent chain. Interface objects also carry
// a rectangle (anchors, pivot, size) that the interface layout reads.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class SceneObject;
class StepMoves;

/// 2D affine placement (rotation about z) plus a depth offset.
struct Placement {
  float a = 1, b = 0, c = 0, d = 1;  ///< x' = a*x + c*y + tx ; y' = b*x + d*y + ty
  float tx = 0, ty = 0, tz = 0;
  [[nodiscard]] Vec2 Apply(Vec2 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }
  [[nodiscard]] Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  [[nodiscard]] Placement Then(const Placement& local) const;  ///< this ∘ local
  [[nodiscard]] Placement Inverse() const;
};

/// Rectangle of an interface node, relative to its parent's rectangle.
struct RectData {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{0, 0};
  bool operator==(const RectData&) const = default;
};

class Transform {
 public:
  explicit Transform(SceneObject& owner);
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] SceneObject& object() const { return owner_; }
  /// The parent's node, nullptr at a root.
  [[nodiscard]] Transform* parent() const;
  [[nodiscard]] int childCount() const;
  [[nodiscard]] Transform* GetChild(int index) const;
  /// Finds a descendant by a slash-separated path of names; nullptr when absent.
  [[nodiscard]] Transform* Find(std::string_view path) const;
  /// Re-parents the object (nullptr: to the scene root) keeping its world placement.
  void SetParent(Transform* newParent, bool keepWorldPlacement = true);
  [[nodiscard]] int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  /// Position in the parent's space. For a rect node it follows from the
  /// anchors, pivot and anchored position inside the parent's rectangle.
  [[nodiscard]] Vec3 localPosition() const;
  /// For a rect node this moves the anchored position so the node lands there.
  void SetLocalPosition(Vec3 p);
  /// Euler angles in degrees; only the z angle rotates in the 2D placement.
  [[nodiscard]] Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e);
  [[nodiscard]] Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  /// World position (the parent chain applied to the local position).
  [[nodiscard]] Vec3 position() const;
  void SetPosition(Vec3 world);
  /// World z rotation in degrees.
  [[nodiscard]] float rotationZ() const;
  void SetRotationZ(float worldDegrees);
  [[nodiscard]] Vec3 lossyScale() const;
  /// Local-to-world placement of this node.
  [[nodiscard]] Placement LocalToWorld() const;
  [[nodiscard]] Placement LocalPlacement() const;
  [[nodiscard]] Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  [[nodiscard]] Vec2 InverseTransformPoint(Vec2 world) const {
    return LocalToWorld().Inverse().Apply(world);
  }

  /// Interface rectangle; absent for plain scene objects.
  [[nodiscard]] bool isRect() const { return rect_.has_value(); }
  /// Writable rectangle (makes the node a rect node). Counts as a change; use
  /// the reference at once rather than keeping it (cached layout is only
  /// refreshed by the next change).
  [[nodiscard]] RectData& rect() {
    if (!rect_) {
      // Becoming a rect node keeps the node where it was.
      Vec2 at = localPosition_.xy();
      rect_.emplace();
      rect_->anchoredPosition = at - AnchorReference();
    }
    MarkChanged();
    return *rect_;
  }
  [[nodiscard]] const std::optional<RectData>& rectData() const { return rect_; }
  void SetRect(const RectData& data);

  // --- Rect node layout (each setter makes the node a rect node) ----------
  /// Pivot offset from the anchors' reference point, in the parent's units.
  [[nodiscard]] Vec2 anchoredPosition() const { return rect_ ? rect_->anchoredPosition : Vec2{}; }
  void SetAnchoredPosition(Vec2 p);
  [[nodiscard]] Vec2 sizeDelta() const { return rect_ ? rect_->sizeDelta : Vec2{}; }
  void SetSizeDelta(Vec2 s);
  void SetAnchorMin(Vec2 a);
  void SetAnchorMax(Vec2 a);
  void SetPivot(Vec2 p);
  /// Sets the rect's size along one axis (0 = x, 1 = y) keeping its anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  /// The rect's size in its own units (zero for plain scene objects).
  [[nodiscard]] Vec2 rectSize() const;
  /// The rect's lower-left corner relative to its pivot, in its own units.
  [[nodiscard]] Vec2 rectOrigin() const;
  /// Where a rect child's anchored position is measured from: the anchors
  /// placed in this node's parent's rect and blended by the pivot.
  [[nodiscard]] Vec2 AnchorReference() const;

  /// Counts every change to the placement; drawers compare it to redraw only
  /// when something moved.
  [[nodiscard]] static uint64_t ChangeCount() { return changeCount_; }
  static void MarkChanged() { ++changeCount_; }
  /// Where changes made inside a fixed step are noted (null: nowhere).
  static void NoteStepMovesIn(StepMoves* moves) { stepMoves_ = moves; }

 private:
  SceneObject& owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  std::optional<RectData> rect_;
  static inline uint64_t changeCount_ = 0;
  static inline StepMoves* stepMoves_ = nullptr;
  // The step this node's values before it were noted in.
  uint64_t notedStep_ = 0;
  void NoteStepMove();
  // Layout cache, valid while changeCount_ equals the stamp (nothing moved).
  mutable uint64_t cacheStamp_ = ~uint64_t{0};
  mutable Placement worldCache_;
  mutable Vec2 sizeCache_;
  void RefreshCache() const;
  void SetRectField(Vec2 RectData::*field, Vec2 value);
};

}  // namespace engine
