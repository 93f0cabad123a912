#pragma once
// Weak references: a Ref reads as absent once its target is destroyed.
#include <type_traits>

#include "engine/core/object_table.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* target) : handle_(target ? target->handle() : Handle{}) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : handle_(other.handle()) {}  // NOLINT

  /// The target, or nullptr once it is destroyed (or never set).
  [[nodiscard]] T* Get() const {
    // The handle was made from a T (or a class derived from it), so the
    // resolved entry is one; the dynamic_cast only guards handles set by hand.
    return dynamic_cast<T*>(ObjectTable::Resolve(handle_));
  }
  [[nodiscard]] bool alive() const { return ObjectTable::Resolve(handle_) != nullptr; }
  explicit operator bool() const { return alive(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  [[nodiscard]] Handle handle() const { return handle_; }
  /// Same target (two absent refs compare equal only if both were never set).
  bool operator==(const Ref& other) const { return handle_ == other.handle_; }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { handle_ = {}; }

  /// A ref whose target is checked to be a U.
  template <class U>
  [[nodiscard]] Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

 private:
  Handle handle_;
};

}  // namespace engine
