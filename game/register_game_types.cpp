/*
 * Fills the content registry in one pass: the engine's text, UI, physics, audio, animation and kit
 * types first, then the storybook's own groups, from core to the single games. A group whose types
 * inherit from another group's relies on that one being registered before it.
 */
#include "game/register_game_types.h"

#include "engine/anim/register_anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/content/registry.h"
#include "engine/kit/register_kit_types.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/text_types.h"
#include "engine/ui/register_ui_types.h"
#include "game/audio/register_audio_types.h"
#include "game/console/register_console_types.h"
#include "game/core/register_core_types.h"
#include "game/games/basketball/register_basketball_types.h"
#include "game/games/dance-steps/register_dance_steps_types.h"
#include "game/games/figure-pairs/register_figure_pairs_types.h"
#include "game/games/frame/register_frame_types.h"
#include "game/games/runner/register_runner_types.h"
#include "game/localisation/register_localisation_types.h"
#include "game/presentation/register_presentation_types.h"
#include "game/presentation/sc_flexible_grid_layout.h"
#include "game/storybook/register_book_types.h"
#include "game/storybook/register_writing_types.h"
#include "game/storybook/stage_select.h"

namespace Storybook {

void RegisterGameTypes() {
  // The engine's own components first: game content is built from them too.
  engine::RegisterTextTypes();
  engine::RegisterUiTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterAudioTypes();
  engine::RegisterAnimTypes();
  engine::RegisterKitTypes();
  engine::Registry& registry = engine::Registry::Instance();
  RegisterCoreTypes(registry);
  // Unqualified, this is the storybook's own audio registration; the engine's function of the same
  // name ran above and takes no registry.
  RegisterAudioTypes(registry);
  RegisterLocalisationTypes(registry);
  RegisterPresentationTypes(registry);
  // Calls engine::RegisterUiTypes again itself, since its layout inherits the padding field from
  // LayoutGroup's registration.
  RegisterGridLayoutTypes(registry);
  RegisterStageSelectTypes(registry);
  RegisterBookTypes();
  RegisterWritingTypes();
  RegisterConsoleTypes(registry);
  RegisterFrameTypes(registry);
  RegisterBasketballTypes(registry);
  RegisterRunnerTypes(registry);
  RegisterDanceStepsTypes(registry);
  RegisterFigurePairsTypes(registry);
}

}  // namespace Storybook
