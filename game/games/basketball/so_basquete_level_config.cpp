/*
 * Ties the members of a basketball level to the field names content uses, with a range on each of
 * the two counts.
 */
#include "game/games/basketball/so_basquete_level_config.h"

#include "engine/content/registry.h"
#include "game/core/level_ranges.h"

namespace Storybook {

void SO_BasqueteLevelConfig::Describe(engine::RecordType<SO_BasqueteLevelConfig>& type) {
  // The accent in "_AcertosNecessários" belongs to the name; the canvas spells its own field
  // without it.
  type.Name("SO_BasqueteLevelConfig")
      .Field("_Level", &SO_BasqueteLevelConfig::_Level)
      .Field("_PositionPlayer", &SO_BasqueteLevelConfig::_PositionPlayer)
      .Field("_Tentativas", &SO_BasqueteLevelConfig::_Tentativas, kTriesRange)
      .Field("_AcertosNecessários", &SO_BasqueteLevelConfig::_AcertosNecessários,
             kRequiredHitsRange)
      .Field("_NameSceneToCall", &SO_BasqueteLevelConfig::_NameSceneToCall);
}

}  // namespace Storybook
