/*
 * Remembers where plain (non-rect) nodes stood before a fixed step and where the step left them,
 * so they can be drawn in between. Between BeginStep and EndStep, Note collects the values from
 * before each change, and EndStep pairs them with the final ones. ShowBetween then writes blended
 * values into the live transforms, and PutBack restores the step's results. The shown list points
 * into the moved list, so PutBack has to run before the next EndStep empties that list.
 */
#include "engine/core/step_moves.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// A turn this large in one step is a placement, not a spin.
constexpr float kJumpDegrees = 90.0f;

Handle ParentOf(const SceneObject& object) {
  return object.parent() ? object.parent()->handle() : Handle{};
}

SceneObject* Resolve(Handle h) {
  return dynamic_cast<SceneObject*>(ObjectTable::Resolve(h));
}

// The short way round from one angle to another, in degrees.
float TurnBetween(float from, float to) {
  // From 350 to 10 the difference is -340, which becomes a turn of 20 rather than almost a full
  // circle backwards.
  float turn = std::fmod(to - from, 360.0f);
  if (turn > 180.0f) turn -= 360.0f;
  if (turn < -180.0f) turn += 360.0f;
  return turn;
}

}  // namespace

void StepMoves::BeginStep() {
  // The new number lets a transform be noted again, since it compares this with the step it was
  // last noted in.
  ++step_;
  noting_.clear();
  inStep_ = true;
}

void StepMoves::Note(const Transform& transform) {
  if (!inStep_ || transform.isRect()) return;
  const SceneObject& object = transform.object();
  noting_.push_back({object.handle(),
                     ParentOf(object),
                     transform.localPosition(),
                     {},
                     transform.localEulerAngles().z,
                     0});
}

void StepMoves::EndStep() {
  inStep_ = false;
  moved_.clear();
  for (Move& move : noting_) {
    const SceneObject* object = Resolve(move.object);
    // Local values under a different parent are not comparable, so a re-parented object is
    // dropped, as is one that no longer resolves.
    if (!object || ParentOf(*object) != move.parent) continue;
    move.toPosition = object->transform().localPosition();
    move.toAngle = object->transform().localEulerAngles().z;
    if (move.toPosition == move.fromPosition && move.toAngle == move.fromAngle) continue;
    moved_.push_back(move);
  }
  noting_.clear();
}

void StepMoves::Clear() {
  noting_.clear();
  moved_.clear();
  shown_.clear();
}

void StepMoves::ShowBetween(float fraction, float jumpDistance) {
  shown_.clear();
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  // At 1 the objects already stand where the step left them.
  if (fraction >= 1.0f) return;
  for (const Move& move : moved_) {
    SceneObject* object = Resolve(move.object);
    if (!object || ParentOf(*object) != move.parent) continue;
    Transform& t = object->transform();
    // Moved again since the step (by a frame callback, a tween): that place
    // is newer than the step's.
    if (t.localPosition() != move.toPosition || t.localEulerAngles().z != move.toAngle) continue;
    const Vec3 travel = move.toPosition - move.fromPosition;
    const float turn = TurnBetween(move.fromAngle, move.toAngle);
    if (std::hypot(travel.x, travel.y) > jumpDistance || std::fabs(turn) > kJumpDegrees) continue;
    Vec3 euler = t.localEulerAngles();
    // From 350 to 10 at fraction 0.25: 10 - 20 * 0.75 = -5, a quarter of the way along the short
    // turn.
    euler.z = move.toAngle - turn * (1.0f - fraction);
    t.SetLocalPosition(move.fromPosition + travel * fraction);
    t.SetLocalEulerAngles(euler);
    shown_.push_back(&move);
  }
}

void StepMoves::PutBack() {
  for (const Move* move : shown_) {
    SceneObject* object = Resolve(move->object);
    if (!object) continue;
    Transform& t = object->transform();
    Vec3 euler = t.localEulerAngles();
    euler.z = move->toAngle;
    t.SetLocalPosition(move->toPosition);
    t.SetLocalEulerAngles(euler);
  }
  shown_.clear();
}

}  // namespace engine
