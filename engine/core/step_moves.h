#pragma once
// What the last fixed step moved, so a frame that falls between two steps can
// show those objects part of the way from where the step found them to where
// it left them. Physics and anything moved in a step advance 50 times a
// second; a 60 Hz display would otherwise see one frame in six with nothing
// moved, and motion that stutters. Showing is for drawing only: what was shown
// is put back before any game code runs again.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_table.h"

namespace engine {

class Transform;

class StepMoves {
 public:
  /// Starts noting the objects moved in a fixed step.
  void BeginStep();
  /// Ends the step: what it moved replaces what the step before moved.
  void EndStep();
  /// A transform is about to change inside a step (its values before it).
  void Note(const Transform& transform);
  /// Forgets every move (a scene load leaves nothing to show part-way).
  void Clear();

  /// Shows each object moved in the last step a `fraction` (0-1) of the way
  /// from before the step to after it, unless it moved again since or went
  /// further than `jumpDistance` (placed, not moving).
  void ShowBetween(float fraction, float jumpDistance);
  /// Puts back what ShowBetween moved.
  void PutBack();

  /// Counts the steps; a transform made inside one is not noted in it (its
  /// first placement is not a move).
  [[nodiscard]] uint64_t step() const { return step_; }
  [[nodiscard]] bool inStep() const { return inStep_; }

 private:
  struct Move {
    Handle object;
    Handle parent;
    Vec3 fromPosition, toPosition;
    float fromAngle = 0, toAngle = 0;
  };
  std::vector<Move> noting_;
  std::vector<Move> moved_;
  std::vector<const Move*> shown_;
  uint64_t step_ = 1;
  bool inStep_ = false;
};

}  // namespace engine
