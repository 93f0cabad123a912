/*
 * Turns type information into readable names. Of() looks in one shared map that Register() fills,
 * and falls back to FullName(), which demangles the name and writes its scopes with dots.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace engine {
namespace {
// Built on first use, so a Register() call made during static initialisation already finds a
// working map.
std::unordered_map<std::type_index, std::string>& Names() {
  static std::unordered_map<std::type_index, std::string> names;
  return names;
}
}  // namespace

std::string TypeNames::FullName(const std::type_info& type) {
  return FullName(std::type_index(type));
}

std::string TypeNames::FullName(std::type_index type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it has to be released with free, not
  // delete.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  // A failed demangle falls back to the raw type.name(). The view points into the demangled
  // buffer, which must outlive the loop.
  std::string_view name = status == 0 && demangled ? demangled.get() : type.name();
  std::string dotted;
  dotted.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    // "engine::Countdown" becomes "engine.Countdown"; the extra ++i skips the second colon.
    if (name.compare(i, 2, "::") == 0) {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

std::string TypeNames::Of(const std::type_info& type) {
  auto it = Names().find(type);
  return it != Names().end() ? it->second : FullName(type);
}

void TypeNames::Register(const std::type_info& type, std::string name) {
  // Registering a type again replaces its earlier name.
  Names()[type] = std::move(name);
}

}  // namespace engine
