/*
 * Adds the presentation components and two enums to a registry, so that scenes can use them by
 * name. Only the types are listed here; the name, fields and operations of each stand in its own
 * Describe, so a new field needs no change here but a new component does. The overload without an
 * argument hands the run's one registry to the other.
 */
#include "game/presentation/register_presentation_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/registry.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/scrollbar.h"
#include "game/presentation/camera_follow_smooth.h"
#include "game/presentation/cl_anim.h"
#include "game/presentation/fx_move.h"
#include "game/presentation/fx_pisca_material.h"
#include "game/presentation/gesture_hint.h"
#include "game/presentation/item_collect2d.h"
#include "game/presentation/level_ease.h"
#include "game/presentation/message.h"
#include "game/presentation/move_background.h"
#include "game/presentation/panel_move.h"
#include "game/presentation/panel_size.h"
#include "game/presentation/parallax.h"
#include "game/presentation/sc_back_ground.h"
#include "game/presentation/sc_call_scene.h"
#include "game/presentation/sc_world_size_cam_ajust.h"
#include "game/presentation/scene_helpers.h"
#include "game/presentation/veduvad_sc_number_up.h"

namespace Storybook {

void RegisterPresentationTypes(engine::Registry& registry) {
  registry.Add<Veduvad_Sc_NumberUp>();
  // The strings are the spellings content uses for the values. They are separate from the C++
  // names, so an enumerator can be renamed here as long as its string stays.
  registry.Enum<eAnimTipo>(
      "eAnimTipo",
      {{"Fade", eAnimTipo::Fade}, {"Size", eAnimTipo::Size}, {"Move", eAnimTipo::Move}});

  // Panels and messages.
  registry.Add<_PanelSize, _ActivePanelClosed, _PanelMove, _Message, Sc_GamesModeChoice>();
  // As with eAnimTipo, a kind added to the enum needs its own pair here before content can name
  // it.
  registry.Enum<GestureKind>("GestureKind", {{"Puxar", GestureKind::Puxar},
                                             {"Tocar", GestureKind::Tocar},
                                             {"Deslizar", GestureKind::Deslizar}});
  registry.Add<Sc_GestureHint>();

  // Scene transitions and helpers.
  registry.Add<SC_BackGround, Sc_CallScene, Sc_ActiveAwake, Sc_ActiveMe, Sc_DestroyMe,
               Sc_ExecuteWhenIStart, Sc_Fechar, Sc_WorldSizeCamAjust>();

  // Motion effects and camera.
  registry.Add<FX_Move, FX_PiscaMaterial, _MoveBackground, DoMoveTutorial, _Parallax,
               _ParallaxStand, Item_Collect2D, _CameraFollowSmooth>();
}

void RegisterPresentationTypes() {
  RegisterPresentationTypes(engine::Registry::Instance());
}

}  // namespace Storybook
