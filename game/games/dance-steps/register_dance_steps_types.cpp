/*
 * Adds the dance game's types to the content registry in one call.
 */
#include "game/games/dance-steps/register_dance_steps_types.h"

#include "engine/content/registry.h"
#include "game/games/dance-steps/scene_config_veduvad.h"
#include "game/games/dance-steps/veduvad_click_collider.h"
#include "game/games/dance-steps/veduvad_pontos.h"
#include "game/games/dance-steps/veduvad_random_button_falls.h"
#include "game/games/dance-steps/veduvad_random_passo.h"
#include "game/games/dance-steps/veduvad_set_level_config_game.h"

namespace Storybook {

void RegisterDanceStepsTypes(engine::Registry& registry) {
  // Components only: the dance levels are a table in code, VeduvadLevel, so no level record is
  // listed here as there is for basketball.
  registry.Add<SceneConfig_Veduvad, Veduvad_SetLevelConfigGame, Veduvad_Pontos,
               Veduvad_RandomButtonFalls, Veduvad_RandomPasso, Veduvad_ClickCollider>();
}

}  // namespace Storybook
