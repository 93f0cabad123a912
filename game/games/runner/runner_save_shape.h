#pragma once
// How the runner's player data is saved: the "PlayerData" file holds the
// leaf count as its one field.
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/core/save_load_system_core.h"
#include "game/games/runner/runner_player_data.h"

namespace Storybook {

template <>
struct SaveShape<Runner_PlayerData> {
  static constexpr std::string_view ClassName = "Runner_PlayerData";
  static constexpr std::string_view MemberName = "Folhas";
  static int32_t ToInt32(const Runner_PlayerData& data) { return data.Folhas; }
  // A negative count of leaves is no count the runner could have saved.
  static std::optional<Runner_PlayerData> FromInt32(int32_t value) {
    if (value < 0) return std::nullopt;
    return Runner_PlayerData{value};
  }
};

}  // namespace Storybook
