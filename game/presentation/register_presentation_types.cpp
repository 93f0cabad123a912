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
#include "game/presentation/item_collect2d.h"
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
  registry.Enum<eAnimTipo>(
      "eAnimTipo",
      {{"Fade", eAnimTipo::Fade}, {"Size", eAnimTipo::Size}, {"Move", eAnimTipo::Move}});

  // Panels and messages.
  registry.Component<_PanelSize>("_PanelSize")
      .Field("Tempo", &_PanelSize::Tempo)
      .Field("ValorDestino", &_PanelSize::ValorDestino)
      .Field("ChangeStateGame", &_PanelSize::ChangeStateGame)
      .Field("BackGround", &_PanelSize::BackGround)
      .Field("ContentToSize", &_PanelSize::ContentToSize)
      .Field("CurvaOpen", &_PanelSize::CurvaOpen)
      .Field("CurvaClose", &_PanelSize::CurvaClose)
      .Field("Click", &_PanelSize::Click)
      .Field("ScrollAntibug", &_PanelSize::ScrollAntibug)
      .Field("ButtonsActive", &_PanelSize::ButtonsActive)
      .Operation("Open", &_PanelSize::Open)
      .Operation("Close", &_PanelSize::Close);
  registry.Component<_ActivePanelClosed>("_ActivePanelClosed")
      .Field("Panel", &_ActivePanelClosed::Panel);
  registry.Component<_PanelMove>("_PanelMove")
      .Field("Tempo", &_PanelMove::Tempo)
      .Field("ValorDestino", &_PanelMove::ValorDestino)
      .Field("BackGround", &_PanelMove::BackGround)
      .Field("ContentToMove", &_PanelMove::ContentToMove)
      .Field("CurvaBG", &_PanelMove::CurvaBG)
      .Field("CurvaGeral", &_PanelMove::CurvaGeral)
      .Field("PosFim", &_PanelMove::PosFim)
      .Field("Click", &_PanelMove::Click)
      .Operation("Open", &_PanelMove::Open)
      .Operation("Close", &_PanelMove::Close);
  registry.Component<_Message>("_Message")
      .Field("TempoNaTela", &_Message::TempoNaTela)
      .Field("TempoFade", &_Message::TempoFade);

  // Scene transitions and helpers.
  registry.Component<SC_BackGround>("SC_BackGround")
      .Field("InitOnStart", &SC_BackGround::InitOnStart)
      .Field("FadeIn", &SC_BackGround::FadeIn)
      .Field("FadeOut", &SC_BackGround::FadeOut)
      .Field("SomClick", &SC_BackGround::SomClick)
      .Field("Curva", &SC_BackGround::Curva)
      .Field("StartWith", &SC_BackGround::StartWith)
      .Field("StartEndEnter", &SC_BackGround::StartEndEnter)
      .Operation("_Init", &SC_BackGround::_Init)
      .Operation("_LoadScene", &SC_BackGround::_LoadScene)
      .Operation("SairScene", &SC_BackGround::SairScene);
  registry.Component<Sc_CallScene>("Sc_CallScene")
      .Field("SceneToCall", &Sc_CallScene::SceneToCall)
      .Field("LoadThisScene", &Sc_CallScene::LoadThisScene)
      .Operation("_StartScene", &Sc_CallScene::_StartScene)
      .Operation("_SetSceneName", &Sc_CallScene::_SetSceneName);
  registry.Component<Sc_ActiveAwake>("Sc_ActiveAwake")
      .Field("GO_ToActive", &Sc_ActiveAwake::GO_ToActive);
  registry.Component<Sc_ActiveMe>("Sc_ActiveMe")
      .Field("MyGameObject", &Sc_ActiveMe::MyGameObject)
      .Field("ToActive", &Sc_ActiveMe::ToActive)
      .Operation("_ActiveMe", &Sc_ActiveMe::_ActiveMe);
  // Event lists call an operation by name: the timed form takes its own name.
  registry.Component<Sc_DestroyMe>("Sc_DestroyMe")
      .Field("TimeToDie", &Sc_DestroyMe::TimeToDie)
      .Field("InitOnStart", &Sc_DestroyMe::InitOnStart)
      .Operation("_DestroyMe", static_cast<void (Sc_DestroyMe::*)()>(&Sc_DestroyMe::_DestroyMe))
      .Operation("_DestroyMeIn",
                 static_cast<void (Sc_DestroyMe::*)(float)>(&Sc_DestroyMe::_DestroyMe));
  registry.Component<Sc_ExecuteWhenIStart>("Sc_ExecuteWhenIStart")
      .Field("ExecuteWhenStart", &Sc_ExecuteWhenIStart::ExecuteWhenStart);
  registry.Component<Sc_Fechar>("Sc_Fechar").Operation("Fechar", &Sc_Fechar::Fechar);
  registry.Component<Sc_WorldSizeCamAjust>("Sc_WorldSizeCamAjust")
      .Field("OrthoSize", &Sc_WorldSizeCamAjust::OrthoSize)
      .Field("Aspect", &Sc_WorldSizeCamAjust::Aspect);

  // Motion effects and camera.
  registry.Component<FX_Move>("FX_Move")
      .Field("Tempo", &FX_Move::Tempo)
      .Field("MoveTo", &FX_Move::MoveTo)
      .Field("Curva", &FX_Move::Curva)
      .Field("VaiEVolta", &FX_Move::VaiEVolta)
      .Field("Loop", &FX_Move::Loop)
      .Field("ExecuteOnStart", &FX_Move::ExecuteOnStart)
      .Operation("_StartMove", &FX_Move::_StartMove);
  registry.Component<FX_PiscaMaterial>("FX_PiscaMaterial")
      .Field("mNormal", &FX_PiscaMaterial::mNormal)
      .Field("mPisca", &FX_PiscaMaterial::mPisca)
      .Field("TempoForaPisca", &FX_PiscaMaterial::TempoForaPisca)
      .Field("TempoNoPisca", &FX_PiscaMaterial::TempoNoPisca);
  registry.Component<_MoveBackground>("_MoveBackground")
      .Field("TargetsPoints", &_MoveBackground::TargetsPoints);
  registry.Component<DoMoveTutorial>("DoMoveTutorial")
      .Field("Hand", &DoMoveTutorial::Hand)
      .Field("TargetY", &DoMoveTutorial::TargetY);
  registry.Component<_Parallax>("_Parallax").Field("ParallaxSpeed", &_Parallax::ParallaxSpeed);
  registry.Component<_ParallaxStand>("_ParallaxStand")
      .Field("PositionMidleObject", &_ParallaxStand::PositionMidleObject)
      .Field("ParallaxSpeed", &_ParallaxStand::ParallaxSpeed);
  registry.Component<Item_Collect2D>("Item_Collect2D")
      .Field("NameOfHeroToCollect", &Item_Collect2D::NameOfHeroToCollect)
      .Field("CollectSound", &Item_Collect2D::CollectSound)
      .Field("DestroyMe", &Item_Collect2D::DestroyMe);
  registry.Component<_CameraFollowSmooth>("_CameraFollowSmooth")
      .Field("_Target", &_CameraFollowSmooth::_Target)
      .Field("SmoothSpeed", &_CameraFollowSmooth::SmoothSpeed)
      .Field("Offset", &_CameraFollowSmooth::Offset)
      .Field("FollowY", &_CameraFollowSmooth::FollowY)
      .Field("Limite_InfEsq", &_CameraFollowSmooth::Limite_InfEsq)
      .Field("Limite_SupDir", &_CameraFollowSmooth::Limite_SupDir)
      .Field("StartOnInit", &_CameraFollowSmooth::StartOnInit)
      .Field("ObjectToFollow", &_CameraFollowSmooth::ObjectToFollow)
      .Operation("_StartFollow", &_CameraFollowSmooth::_StartFollow)
      .Operation("_StopFollow", &_CameraFollowSmooth::_StopFollow);
}

void RegisterPresentationTypes() {
  RegisterPresentationTypes(engine::Registry::Instance());
}

}  // namespace Storybook
