#pragma once
// The leaf store: the record of leaves collected over all runs, loaded from
// its save file when the scene starts (a fresh record when there is none or
// it is damaged) and written back at once, so the file exists from then on.
// Leaves taken in a run reach the file when something calls _SaveData (the
// win panel's continue button).
#include <string>

#include "engine/content/type_description.h"
#include "game/core/singletons.h"
#include "game/games/runner/runner_player_data.h"

namespace Storybook {

class Runner_ManagerPlayerData : public _Instance<Runner_ManagerPlayerData> {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Runner_ManagerPlayerData>& type);

  Runner_PlayerData _PlayerData;
  std::string PathPlayerData = "PlayerData";

  void OnStart() override;
  void _SaveData();
};

}  // namespace Storybook
