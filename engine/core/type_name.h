#pragma once
// Readable type names: the name a type was registered under, or the C++ name
// written with dots ("Core._GameState").
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

class TypeNames {
 public:
  /// The registered name of a type, else its demangled C++ name with "::" as ".".
  [[nodiscard]] static std::string Of(const std::type_info& type);
  /// The demangled C++ name with "::" as "." (ignores registrations).
  [[nodiscard]] static std::string FullName(const std::type_info& type);
  [[nodiscard]] static std::string FullName(std::type_index type);
  static void Register(const std::type_info& type, std::string name);
};

template <class T>
[[nodiscard]] std::string TypeNameOf() {
  return TypeNames::Of(typeid(T));
}

/// The dynamic type of a polymorphic object; taking it by reference keeps a
/// smart pointer's dereference out of the typeid operand.
template <class T>
[[nodiscard]] const std::type_info& DynamicType(const T& object) {
  return typeid(object);
}

}  // namespace engine
