/*
 * Ties the fields of a basketball level record to the names that content uses for them.
 */
#include "game/games/basketball/so_basquete_level_config.h"

#include "engine/content/registry.h"

namespace Storybook {

void SO_BasqueteLevelConfig::Describe(engine::RecordType<SO_BasqueteLevelConfig>& type) {
  // The names are plain strings, so renaming a member leaves content working only while its string
  // stays. "_AcertosNecessários" carries an accent in both places.
  type.Name("SO_BasqueteLevelConfig")
      .Field("_Level", &SO_BasqueteLevelConfig::_Level)
      .Field("_PositionPlayer", &SO_BasqueteLevelConfig::_PositionPlayer)
      .Field("_Tentativas", &SO_BasqueteLevelConfig::_Tentativas)
      .Field("_AcertosNecessários", &SO_BasqueteLevelConfig::_AcertosNecessários)
      .Field("_NameSceneToCall", &SO_BasqueteLevelConfig::_NameSceneToCall);
}

}  // namespace Storybook
