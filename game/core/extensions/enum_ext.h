#pragma once
// Enumeration values by position.
#include <cstddef>
#include <type_traits>

#include "engine/content/registry.h"

namespace Extensions {

class _Enum {
 public:
  _Enum() = delete;

  // The value-th member of T (counted from 0) with the members in ascending
  // numeric order: a position, not a numeric value. The enumeration's
  // registered table gives the members; an unregistered one is taken to
  // number its members 0, 1, 2, ... so position and value coincide.
  // EnumHere is ignored; it only lets the call read as an operation of a value.
  template <class T, class E>
  [[nodiscard]] static T _eGet(E EnumHere, int value) {
    static_assert(std::is_enum_v<T> && std::is_enum_v<E>);
    (void)EnumHere;
    return _eGet<T>(value);
  }
  template <class T>
  [[nodiscard]] static T _eGet(int value) {
    static_assert(std::is_enum_v<T>);
    const engine::EnumTable* table = engine::Registry::Instance().FindEnum<T>();
    if (table && value >= 0 && static_cast<std::size_t>(value) < table->values.size())
      return static_cast<T>(table->values[static_cast<std::size_t>(value)].second);
    return static_cast<T>(value);
  }
};

}  // namespace Extensions
