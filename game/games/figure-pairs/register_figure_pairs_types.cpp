/*
 * Hands the pairs game's types to the content registry in one call, so a type added to this game
 * needs a place in the list below.
 */
#include "game/games/figure-pairs/register_figure_pairs_types.h"

#include "engine/content/registry.h"
#include "game/games/figure-pairs/dazodoruz_distribuir_id.h"
#include "game/games/figure-pairs/dazodoruz_figure.h"
#include "game/games/figure-pairs/dazodoruz_hint_pair.h"
#include "game/games/figure-pairs/dazodoruz_points.h"
#include "game/games/figure-pairs/dazodoruz_random_anim.h"
#include "game/games/figure-pairs/dazodoruz_select_itens.h"
#include "game/games/figure-pairs/dazodoruz_set_level_config_game.h"
#include "game/games/figure-pairs/scene_config_dazodoruz.h"
#include "game/games/figure-pairs/so_figure.h"

namespace Storybook {

void RegisterFigurePairsTypes(engine::Registry& registry) {
  // SO_Figure is a record, while SceneConfig_Dazodoruz and Dazodoruz_RandomAnim are components;
  // the one call takes both kinds.
  registry.Add<SO_Figure, SceneConfig_Dazodoruz, Dazodoruz_SetLevelConfigGame, Dazodoruz_Figure,
               Dazodoruz_DistribuirID, Dazodoruz_Points, Dazodoruz_SelectItens,
               Dazodoruz_RandomAnim, Dazodoruz_HintPair>();
}

}  // namespace Storybook
