#pragma once
// The runtime's clock: global time scale, scaled and real frame times, fixed
// steps accumulated on scaled time, and the frame count.
#include <cstdint>

namespace engine {

class TimeState {
 public:
  static constexpr float kFixedStep = 0.02f;

  /// Global time scale; survives scene loads. 0 freezes scaled time.
  [[nodiscard]] float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  /// Scaled time of this frame (the fixed step inside a physics step).
  [[nodiscard]] float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  /// Real time of this frame.
  [[nodiscard]] float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  [[nodiscard]] float fixedDeltaTime() const { return fixedDeltaTime_; }
  /// Scaled seconds since the runtime started.
  [[nodiscard]] double time() const { return time_; }
  /// Real seconds since the runtime started.
  [[nodiscard]] double realTime() const { return realTime_; }
  [[nodiscard]] uint64_t frameCount() const { return frameCount_; }
  /// Longest real frame time counted as scaled time (a stall does not
  /// teleport the game).
  [[nodiscard]] float maximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
  [[nodiscard]] bool inFixedStep() const { return inFixedStep_; }

  /// Starts a frame of the given real duration; returns the scaled time to step.
  void BeginFrame(double realSeconds) {
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(realSeconds);
    realTime_ += realSeconds;
    double counted = realSeconds > maximumDeltaTime_ ? maximumDeltaTime_ : realSeconds;
    deltaTime_ = static_cast<float>(counted * timeScale_);
    time_ += counted * timeScale_;
    fixedAccumulator_ += counted * timeScale_;
  }
  /// Takes one fixed step from the accumulator if a whole one is there.
  bool TakeFixedStep() {
    if (fixedAccumulator_ + 1e-9 < fixedDeltaTime_) return false;
    fixedAccumulator_ -= fixedDeltaTime_;
    return true;
  }
  void SetInFixedStep(bool inside) { inFixedStep_ = inside; }
  /// How far scaled time has gone from the last fixed step towards the next
  /// (0-1): where a frame between two steps falls.
  [[nodiscard]] float stepFraction() const {
    return static_cast<float>(fixedAccumulator_ / fixedDeltaTime_);
  }

 private:
  float timeScale_ = 1;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float fixedDeltaTime_ = kFixedStep;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  double time_ = 0;
  double realTime_ = 0;
  double fixedAccumulator_ = 0;
  uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
