#pragma once
// Owns every started routine: resumes them between frames when their wait is
// over, stops them by handle, by name, by host, and survives a step that
// stops itself, destroys its host or starts other routines.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/frame_wake.h"
#include "engine/core/object_table.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
class TimeState;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Registers the routine on its host and runs its first step at once.
  RoutineHandle Start(Component& host, Routine routine, std::string name);
  /// Stops one routine (of that host, when a host is given).
  void Stop(RoutineHandle handle, const Component* host = nullptr);
  void StopNamed(const Component& host, std::string_view name);
  void StopAllOf(const Component& host);
  /// Resumes every routine whose wait is over (frame step 6).
  void Tick();
  /// True while the routine has neither ended nor been stopped.
  [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
  [[nodiscard]] std::size_t RunningCount() const;
  /// When the earliest waiting routine is due: every frame for the next-frame
  /// and condition waits, at their time for the timed ones.
  [[nodiscard]] FrameWake NextWake(const TimeState& time) const;
  void Clear();

 private:
  struct Entry {
    uint32_t generation = 1;
    bool used = false;
    bool stopped = false;
    bool resuming = false;
    Handle host;
    std::string name;
    Routine::Handle coroutine;
  };
  Entry* Find(RoutineHandle handle);
  const Entry* Find(RoutineHandle handle) const;
  void Resume(uint32_t slot);
  void Retire(uint32_t slot);
  void ResumeWaitersOf(RoutineHandle ended);
  bool WaitIsOver(const Entry& entry) const;

  std::vector<Entry> entries_ = std::vector<Entry>(1);  // slot 0 is the null handle
  std::vector<uint32_t> free_;
  std::vector<uint32_t> order_;  // running slots in start order
};

}  // namespace engine
