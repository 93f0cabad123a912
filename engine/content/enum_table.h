#pragma once
// Names of an enumeration's values, so content can write them by name.
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

struct EnumTable {
  std::string name;
  std::vector<std::pair<std::string, int>> values;  ///< ascending numeric order
  [[nodiscard]] std::optional<int> ValueOf(std::string_view valueName) const {
    for (const auto& [n, v] : values)
      if (n == valueName) return v;
    return std::nullopt;
  }
  [[nodiscard]] std::string NameOf(int value) const {
    for (const auto& [n, v] : values)
      if (v == value) return n;
    return std::to_string(value);
  }
};

/// The registered table of an enumeration, nullptr when it has none.
[[nodiscard]] const EnumTable* FindEnumTable(std::type_index type);

}  // namespace engine
