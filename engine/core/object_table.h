#pragma once
// One table resolves every weak handle. A destroyed entry's slot bumps its
// generation, so a stored handle never resolves to whatever reuses the slot.
#include <cstdint>
#include <vector>

namespace engine {

class Tracked;

struct Handle {
  uint32_t slot = 0;  ///< 0 is the null handle.
  uint32_t generation = 0;
  constexpr bool operator==(const Handle&) const = default;
  [[nodiscard]] constexpr bool IsNull() const { return slot == 0; }
};

/// Base of everything a Ref can point at (scene objects and components).
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  /// The handle of this instance; stays valid until Release() or destruction.
  [[nodiscard]] Handle handle() const { return handle_; }
  /// Makes every handle to this instance read as absent from now on.
  void Release();
  [[nodiscard]] bool released() const { return released_; }

 private:
  Handle handle_;
  bool released_ = false;
};

/// Process-wide table: generations keep growing across runtimes, so a handle
/// kept in a static slot from an earlier run never resolves to a new object.
class ObjectTable {
 public:
  [[nodiscard]] static Tracked* Resolve(Handle handle);
  [[nodiscard]] static Handle Add(Tracked* target);
  static void Remove(Handle handle);
  [[nodiscard]] static std::size_t LiveCount();
};

}  // namespace engine
