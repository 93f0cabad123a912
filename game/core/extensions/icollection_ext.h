#pragma once
// Emptiness of a sequence that may be absent.
#include <iterator>

namespace Extensions {

class _ICollection {
 public:
  _ICollection() = delete;

  // True when the sequence is absent or has no element.
  template <class C>
  [[nodiscard]] static bool _Null0(const C* Enumerator) {
    return Enumerator == nullptr || std::begin(*Enumerator) == std::end(*Enumerator);
  }
  template <class C>
  [[nodiscard]] static bool _Null0(const C& Enumerator) {
    return std::begin(Enumerator) == std::end(Enumerator);
  }
};

}  // namespace Extensions
