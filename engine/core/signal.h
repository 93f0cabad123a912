#pragma once
// A list of callbacks that can be connected and disconnected by id while it
// is being emitted: emission runs over a snapshot.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;
  using Id = uint64_t;

  /// Adds a callback; the id removes exactly this callback later.
  Id Connect(Callback callback) {
    Id id = ++lastId_;
    slots_.push_back({id, std::move(callback)});
    return id;
  }
  /// Removes a callback; an unknown id is ignored.
  void Disconnect(Id id) {
    std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
  }
  [[nodiscard]] bool IsConnected(Id id) const {
    for (const Slot& s : slots_)
      if (s.id == id) return true;
    return false;
  }
  [[nodiscard]] std::size_t size() const { return slots_.size(); }
  void Clear() { slots_.clear(); }
  /// Runs every callback connected when the emission began, in connection order,
  /// skipping those disconnected meanwhile.
  void Emit(Args... args) {
    std::vector<Slot> snapshot = slots_;
    for (Slot& s : snapshot)
      if (IsConnected(s.id) && s.callback) s.callback(args...);
  }

 private:
  struct Slot {
    Id id;
    Callback callback;
  };
  std::vector<Slot> slots_;
  Id lastId_ = 0;
};

}  // namespace engine
