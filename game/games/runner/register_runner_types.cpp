/*
 * Hands the runner game's types to the content registry in a single call, the counterpart of the
 * registration for the pairs game.
 */
#include "game/games/runner/register_runner_types.h"

#include "engine/content/registry.h"
#include "game/games/runner/death_zones.h"
#include "game/games/runner/ground_detection.h"
#include "game/games/runner/player_collect_item.h"
#include "game/games/runner/runner_antibug.h"
#include "game/games/runner/runner_finish.h"
#include "game/games/runner/runner_load_scene_info.h"
#include "game/games/runner/runner_manager_player_data.h"
#include "game/games/runner/runner_run_front.h"
#include "game/games/runner/runner_touch_controller.h"
#include "game/games/runner/scene_config_runner.h"
#include "game/games/runner/zerar_pontos.h"

namespace Storybook {

// The list is the whole of what this function registers: a new runner type has to be added here by
// name, with its header included above, since Add needs the full type. Leaving one out does not
// stop the build.
void RegisterRunnerTypes(engine::Registry& registry) {
  registry.Add<_ZerarPontos, SceneConfig_Runner, Runner_LoadSceneInfo, Runner_ManagerPlayerData,
               Runner_RunFront, Runner_TouchController, _GroundDetection, _PlayerCollectItem,
               _DeathZones, Runner_Finish, Runner_Antibug>();
}

}  // namespace Storybook
