#pragma once
// What the whole process (every thread) has used so far, for the window
// measurements: the storybook's trace and the bare drawing floor beside it
// report it the same way.
namespace app {

struct ProcessUsage {
  /// User and system time of every thread, seconds.
  double cpuSeconds = 0;
  /// Times a thread went to sleep and had to be woken again.
  long wakeUps = 0;
  /// Resident memory, MiB (-1 when unknown).
  double residentMiB = -1;
};

[[nodiscard]] ProcessUsage ReadProcessUsage();

}  // namespace app
