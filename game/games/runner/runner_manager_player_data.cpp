/*
 * Moves the leaf record between memory and its save file; loading and saving share PathPlayerData
 * and the one-number form given by SaveShape.
 */
#include "game/games/runner/runner_manager_player_data.h"

#include "engine/content/registry.h"
#include "game/games/runner/runner_save_shape.h"

namespace Storybook {

void Runner_ManagerPlayerData::OnStart() {
  // The load must come before the save, or the default count of 0 would replace the stored one.
  _PlayerData = _SaveLoadSystemCore::_Load(PathPlayerData, Runner_PlayerData{});
  _SaveData();
}

void Runner_ManagerPlayerData::_SaveData() {
  _SaveLoadSystemCore::_Save(_PlayerData, PathPlayerData);
}

void Runner_ManagerPlayerData::Describe(engine::ComponentType<Runner_ManagerPlayerData>& type) {
  type.Name("Runner_ManagerPlayerData")
      .Field("PathPlayerData", &Runner_ManagerPlayerData::PathPlayerData)
      .Operation("_SaveData", &Runner_ManagerPlayerData::_SaveData);
}

}  // namespace Storybook
