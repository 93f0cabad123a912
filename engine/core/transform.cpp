/*
 * Computes where a node stands from its local values, its optional rectangle and its parent chain.
 * Setters return early when nothing differs; otherwise they raise one change counter shared by all
 * transforms. World placement and rect size are cached per node and recomputed on the next read
 * after that counter has moved, parents first. Changes to a plain node's position or rotation are
 * reported to StepMoves before the new value is written, so the old one can still be read.
 */
#include "engine/core/transform.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/step_moves.h"

namespace engine {

// Composes the two so that the argument is applied first and this placement second; the argument's
// offset is therefore turned and scaled by this one, while depths simply add.
Placement Placement::Then(const Placement& l) const {
  Placement r;
  r.a = a * l.a + c * l.b;
  r.b = b * l.a + d * l.b;
  r.c = a * l.c + c * l.d;
  r.d = b * l.c + d * l.d;
  r.tx = a * l.tx + c * l.ty + tx;
  r.ty = b * l.tx + d * l.ty + ty;
  r.tz = tz + l.tz;
  return r;
}

Placement Placement::Inverse() const {
  float det = a * d - b * c;
  Placement r;
  // A zero scale on either axis cannot be undone. The result then maps every point to the origin
  // with no depth offset, instead of dividing by almost zero.
  if (std::fabs(det) < 1e-12f) {
    r.a = r.d = 0;
    return r;
  }
  float inv = 1.0f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.tz = -tz;
  return r;
}

Transform* Transform::parent() const {
  SceneObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

int Transform::childCount() const {
  return owner_.childCount();
}

Transform* Transform::GetChild(int index) const {
  SceneObject* c = owner_.child(index);
  return c ? &c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  SceneObject* found = owner_.FindChild(path);
  return found ? &found->transform() : nullptr;
}

Transform::Transform(SceneObject& owner) : owner_(owner) {
  // Made inside a step: its first placement is not a move to show part-way.
  if (stepMoves_) notedStep_ = stepMoves_->step();
}

void Transform::NoteStepMove() {
  // Only the first change in a step is noted: a later one would record a value from the middle of
  // the step as its starting point.
  if (!stepMoves_ || !stepMoves_->inStep() || notedStep_ == stepMoves_->step()) return;
  notedStep_ = stepMoves_->step();
  stepMoves_->Note(*this);
}

void Transform::SetParent(Transform* newParent, bool keepWorldPlacement) {
  if (newParent == parent()) return;
  // World values are taken before Reparent, because afterwards the same calls would go through the
  // new parent.
  Placement world = LocalToWorld();
  float worldRotation = rotationZ();
  Vec3 worldScale = lossyScale();
  Runtime::Current().Reparent(owner_, newParent ? &newParent->object() : nullptr);
  if (!keepWorldPlacement) return;
  Placement parentWorld = parent() ? parent()->LocalToWorld() : Placement{};
  // Undoing the new parent's placement and then applying the old world placement gives the local
  // placement that lands on the same spot.
  Placement local = parentWorld.Inverse().Then(world);
  // Going through the setter lets a rect node turn this position into an anchored position under
  // its new parent.
  SetLocalPosition({local.tx, local.ty, local.tz});
  float parentRotation = parent() ? parent()->rotationZ() : 0.0f;
  localEuler_.z = worldRotation - parentRotation;
  Vec3 parentScale = parent() ? parent()->lossyScale() : Vec3{1, 1, 1};
  // An axis on which the parent's scale is about zero keeps the world scale as its local scale,
  // avoiding a division by zero.
  auto safeDiv = [](float v, float s) { return std::fabs(s) > 1e-9f ? v / s : v; };
  localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                 safeDiv(worldScale.z, parentScale.z)};
  MarkChanged();
}

int Transform::GetSiblingIndex() const {
  return owner_.siblingIndex();
}
void Transform::SetSiblingIndex(int index) {
  owner_.SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
  owner_.SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
  owner_.SetSiblingIndex(0);
}

Vec3 Transform::localPosition() const {
  // A rect node's x and y are derived on each call, so they follow the parent's size; only z is
  // read from the stored position.
  if (!rect_) return localPosition_;
  Vec2 reference = AnchorReference();
  return {reference.x + rect_->anchoredPosition.x, reference.y + rect_->anchoredPosition.y,
          localPosition_.z};
}

void Transform::SetLocalPosition(Vec3 p) {
  if (rect_) {
    Vec2 anchored = p.xy() - AnchorReference();
    if (anchored == rect_->anchoredPosition && p.z == localPosition_.z) return;
    rect_->anchoredPosition = anchored;
    localPosition_.z = p.z;
  } else {
    if (p == localPosition_) return;
    NoteStepMove();
    localPosition_ = p;
  }
  MarkChanged();
}

Vec2 Transform::AnchorReference() const {
  if (!rect_) return {};
  const Transform* p = parent();
  if (!p || !p->isRect()) return {};
  Vec2 size = p->rectSize();
  Vec2 origin = p->rectOrigin();
  // With a parent 200 wide and its pivot at 0.5, the origin is -100. Anchors 0 and 1 give low -100
  // and high 100, and a pivot of 0.5 puts the reference at 0; with both anchors at 1 it is 100.
  Vec2 low{origin.x + size.x * rect_->anchorMin.x, origin.y + size.y * rect_->anchorMin.y};
  Vec2 high{origin.x + size.x * rect_->anchorMax.x, origin.y + size.y * rect_->anchorMax.y};
  return {Lerp(low.x, high.x, rect_->pivot.x), Lerp(low.y, high.y, rect_->pivot.y)};
}

Vec2 Transform::rectSize() const {
  if (!rect_) return {};
  RefreshCache();
  return sizeCache_;
}

Vec2 Transform::rectOrigin() const {
  if (!rect_) return {};
  Vec2 size = rectSize();
  return {-rect_->pivot.x * size.x, -rect_->pivot.y * size.y};
}

// Setting a rect field to the value it has changes nothing and marks nothing,
// so a node held in place costs no redraw.
void Transform::SetRectField(Vec2 RectData::*field, Vec2 value) {
  // A plain node always passes this check, so even setting a default value turns it into a rect
  // node.
  if (rect_ && (*rect_).*field == value) return;
  rect().*field = value;
}

void Transform::SetAnchoredPosition(Vec2 p) {
  SetRectField(&RectData::anchoredPosition, p);
}
void Transform::SetSizeDelta(Vec2 s) {
  SetRectField(&RectData::sizeDelta, s);
}
void Transform::SetAnchorMin(Vec2 a) {
  SetRectField(&RectData::anchorMin, a);
}
void Transform::SetAnchorMax(Vec2 a) {
  SetRectField(&RectData::anchorMax, a);
}
void Transform::SetPivot(Vec2 p) {
  SetRectField(&RectData::pivot, p);
}

void Transform::SetSizeWithCurrentAnchors(int axis, float size) {
  const Transform* p = parent();
  Vec2 parentSize = p && p->isRect() ? p->rectSize() : Vec2{};
  RectData current = rect_.value_or(RectData{});
  Vec2 delta = current.sizeDelta;
  // The delta is what the anchors' span leaves over: for a size of 300 in a parent 400 wide with
  // anchors 0 and 1, it is 300 - 400 = -100.
  if (axis == 0)
    delta.x = size - parentSize.x * (current.anchorMax.x - current.anchorMin.x);
  else
    delta.y = size - parentSize.y * (current.anchorMax.y - current.anchorMin.y);
  SetSizeDelta(delta);
}

void Transform::RefreshCache() const {
  // The counter is shared, so a change to any transform makes every node's cache stale. The stamp
  // starts at the largest value, so a new node computes its cache on first use.
  if (cacheStamp_ == changeCount_) return;
  const Transform* p = parent();
  if (rect_) {
    Vec2 parentSize = p && p->isRect() ? p->rectSize() : Vec2{};
    sizeCache_ = {parentSize.x * (rect_->anchorMax.x - rect_->anchorMin.x) + rect_->sizeDelta.x,
                  parentSize.y * (rect_->anchorMax.y - rect_->anchorMin.y) + rect_->sizeDelta.y};
  }
  Placement local = LocalPlacement();
  // Asking the parent for its placement refreshes its cache in turn, so the chain is brought up to
  // date from the root down.
  worldCache_ = p ? p->LocalToWorld().Then(local) : local;
  cacheStamp_ = changeCount_;
}

void Transform::SetLocalEulerAngles(Vec3 e) {
  if (e == localEuler_) return;
  NoteStepMove();
  localEuler_ = e;
  MarkChanged();
}

void Transform::SetLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  MarkChanged();
}

void Transform::SetRect(const RectData& data) {
  if (rect_ && *rect_ == data) return;
  rect_ = data;
  MarkChanged();
}

// The columns (a, b) and (c, d) are the scaled, rotated x and y axes. At 90 degrees with scale (2,
// 1), the point (1, 0) goes to about (0, 2).
Placement Transform::LocalPlacement() const {
  float radians = localEuler_.z * kDegToRad;
  float cs = std::cos(radians), sn = std::sin(radians);
  Placement p;
  p.a = cs * localScale_.x;
  p.b = sn * localScale_.x;
  p.c = -sn * localScale_.y;
  p.d = cs * localScale_.y;
  Vec3 position = localPosition();
  p.tx = position.x;
  p.ty = position.y;
  p.tz = position.z;
  return p;
}

Placement Transform::LocalToWorld() const {
  RefreshCache();
  return worldCache_;
}

Vec3 Transform::position() const {
  Placement w = LocalToWorld();
  return {w.tx, w.ty, w.tz};
}

void Transform::SetPosition(Vec3 world) {
  const Transform* p = parent();
  if (!p) {
    SetLocalPosition(world);
    return;
  }
  Placement inv = p->LocalToWorld().Inverse();
  Vec2 local = inv.Apply(world.xy());
  // The inverse holds the parent's depth negated, so adding it turns world depth into local depth.
  SetLocalPosition({local.x, local.y, world.z + inv.tz});
}

// Sums the z angles up the chain without wrapping, so the result can lie outside 0 to 360.
float Transform::rotationZ() const {
  const Transform* p = parent();
  return localEuler_.z + (p ? p->rotationZ() : 0.0f);
}

void Transform::SetRotationZ(float worldDegrees) {
  const Transform* p = parent();
  float local = worldDegrees - (p ? p->rotationZ() : 0.0f);
  if (local == localEuler_.z) return;
  NoteStepMove();
  localEuler_.z = local;
  MarkChanged();
}

// Multiplies scales axis by axis up the chain and leaves rotation out, so skew from a rotated node
// under an unevenly scaled parent does not show in it.
Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  Vec3 s = p ? p->lossyScale() : Vec3{1, 1, 1};
  return {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
}

}  // namespace engine
