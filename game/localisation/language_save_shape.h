#pragma once
// How the chosen language is saved: the "SysLanguage" file holds the
// enumeration's number as its one field.
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/save_load_system_core.h"
#include "game/localisation/e_language.h"

namespace Storybook {

template <>
struct SaveShape<_eLanguage> {
  static constexpr std::string_view ClassName = "_eLanguage";
  static constexpr std::string_view MemberName = "value__";
  static int32_t ToInt32(_eLanguage value) { return static_cast<int32_t>(value); }
  // A number outside the known languages would leave the menus without text.
  static std::optional<_eLanguage> FromInt32(int32_t value) {
    if (value < static_cast<int32_t>(_eLanguage::NaoEscolhido) ||
        value > static_cast<int32_t>(_eLanguage::Español)) {
      return std::nullopt;
    }
    return static_cast<_eLanguage>(value);
  }
};

}  // namespace Storybook
