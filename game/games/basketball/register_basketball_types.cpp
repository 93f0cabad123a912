/*
 * Adds the basketball game's types to the content registry in one call, the single entry point the
 * rest of the program needs for them.
 */
#include "game/games/basketball/register_basketball_types.h"

#include "engine/content/registry.h"
#include "game/games/basketball/basquete_areas.h"
#include "game/games/basketball/basquete_bola_controler.h"
#include "game/games/basketball/basquete_goal_manager.h"
#include "game/games/basketball/basquete_load_scene_info.h"
#include "game/games/basketball/basquete_shot_ball.h"
#include "game/games/basketball/basqueteqz_main_canvas.h"
#include "game/games/basketball/scene_config_basquete.h"
#include "game/games/basketball/so_basquete_level_config.h"
#include "game/games/trajectory/dots_path.h"

namespace Storybook {

void RegisterBasketballTypes(engine::Registry& registry) {
  // All of these are named in one Add call, and one of them, SO_BasqueteLevelConfig, is a record
  // rather than a component. _DotsPath comes from the trajectory folder.
  registry.Add<_DotsPath, SceneConfig_Basquete, SO_BasqueteLevelConfig, Basquete_LoadSceneInfo,
               BasqueteQZ_MainCanvas, Basquete_GoalManager, GameBasquete_GoalAro, Sc_LimitesDeMorte,
               Basquete_BolaControler, Basquete_ShotBall>();
}

}  // namespace Storybook
