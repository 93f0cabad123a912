#pragma once
// Per-run state that lives outside the runtime (the input edges, say) is put
// back to its start-up values by one hook when a runtime is made, so a second
// run in one process, or the next test, starts clean without hand-written
// resets. Handles need nothing: the object table's generations keep growing,
// so a static slot from an earlier run reads as absent.
namespace engine {

class RunReset {
 public:
  /// Adds a reset, run each time a runtime is made (adding the same one twice runs it once).
  static void Add(void (*reset)());
  /// Runs every reset, in the order they were added.
  static void RunAll();
};

}  // namespace engine
