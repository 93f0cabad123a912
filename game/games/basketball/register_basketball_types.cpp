#include "game/games/basketball/register_basketball_types.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/registry.h"
#include "engine/kit/feedback_player.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/text_graphic.h"
#include "game/games/basketball/basquete_areas.h"
#include "game/games/basketball/basquete_bola_controler.h"
#include "game/games/basketball/basquete_goal_manager.h"
#include "game/games/basketball/basquete_load_scene_info.h"
#include "game/games/basketball/basquete_shot_ball.h"
#include "game/games/basketball/basqueteqz_main_canvas.h"
#include "game/games/basketball/scene_config_basquete.h"
#include "game/games/trajectory/dots_path.h"
#include "game/presentation/camera_follow_smooth.h"
#include "game/presentation/panel_size.h"
#include "game/presentation/sc_call_scene.h"

namespace Storybook {

void RegisterBasketballTypes(engine::Registry& registry) {
  registry.Component<_DotsPath>("_DotsPath")
      .Field("Caminho", &_DotsPath::Caminho)
      .Operation("_AtivarCaminho", &_DotsPath::_AtivarCaminho);
  registry.Component<SceneConfig_Basquete>("SceneConfig_Basquete")
      .Field("BasqueteLevel", &SceneConfig_Basquete::BasqueteLevel)
      .Operation("_SetConfig", &SceneConfig_Basquete::_SetConfig);
  registry.Record<SO_BasqueteLevelConfig>("SO_BasqueteLevelConfig")
      .Field("_Level", &SO_BasqueteLevelConfig::_Level)
      .Field("_PositionPlayer", &SO_BasqueteLevelConfig::_PositionPlayer)
      .Field("_Tentativas", &SO_BasqueteLevelConfig::_Tentativas)
      .Field("_AcertosNecessários", &SO_BasqueteLevelConfig::_AcertosNecessários)
      .Field("_NameSceneToCall", &SO_BasqueteLevelConfig::_NameSceneToCall);
  registry.Component<Basquete_LoadSceneInfo>("Basquete_LoadSceneInfo")
      .Field("BasqueteLevelConfig", &Basquete_LoadSceneInfo::BasqueteLevelConfig)
      .Field("Player", &Basquete_LoadSceneInfo::Player)
      .Field("MainCanvas", &Basquete_LoadSceneInfo::MainCanvas)
      .Field("NextSceneWin", &Basquete_LoadSceneInfo::NextSceneWin)
      .Field("SO_Path", &Basquete_LoadSceneInfo::SO_Path)
      .Operation("_SetConfig", &Basquete_LoadSceneInfo::_SetConfig);
  registry.Component<BasqueteQZ_MainCanvas>("BasqueteQZ_MainCanvas")
      .Field("_Gp_Goal", &BasqueteQZ_MainCanvas::_Gp_Goal)
      .Field("_TP_Tentativas", &BasqueteQZ_MainCanvas::_TP_Tentativas)
      .Field("_Tentativas", &BasqueteQZ_MainCanvas::_Tentativas)
      .Field("_AcertosNecessarios", &BasqueteQZ_MainCanvas::_AcertosNecessarios)
      .Field("Pb_AcertosNecessariosUI", &BasqueteQZ_MainCanvas::Pb_AcertosNecessariosUI)
      .Field("AcertosNecessariosParent", &BasqueteQZ_MainCanvas::AcertosNecessariosParent)
      .Operation("InitMe", &BasqueteQZ_MainCanvas::InitMe)
      .Operation("AtualizarTexto", &BasqueteQZ_MainCanvas::AtualizarTexto)
      .Operation("_RemoveTentativa", &BasqueteQZ_MainCanvas::_RemoveTentativa);
  registry.Component<Basquete_GoalManager>("Basquete_GoalManager")
      .Field("_Point", &Basquete_GoalManager::_Point)
      .Field("AnimTempo", &Basquete_GoalManager::AnimTempo)
      .Field("Curva", &Basquete_GoalManager::Curva)
      .Field("Pn_YouWin", &Basquete_GoalManager::Pn_YouWin)
      .Field("MMF_ChestIn", &Basquete_GoalManager::MMF_ChestIn)
      .Field("SomVitoria", &Basquete_GoalManager::SomVitoria)
      .Operation("_MarkPoint", &Basquete_GoalManager::_MarkPoint)
      .Operation("_PlayChest", &Basquete_GoalManager::_PlayChest);
  registry.Component<GameBasquete_GoalAro>("GameBasquete_GoalAro");
  registry.Component<Sc_LimitesDeMorte>("Sc_LimitesDeMorte");
  registry.Component<Basquete_BolaControler>("Basquete_BolaControler")
      .Field("TempoMaximoEmJogo", &Basquete_BolaControler::TempoMaximoEmJogo)
      .Field("VelocidadeParada", &Basquete_BolaControler::VelocidadeParada)
      .Field("TempoParado", &Basquete_BolaControler::TempoParado)
      .Field("SomQuique", &Basquete_BolaControler::SomQuique);
  registry.Component<Basquete_ShotBall>("Basquete_ShotBall")
      .Field("MyCanvas", &Basquete_ShotBall::MyCanvas)
      .Field("Pn_YouLose", &Basquete_ShotBall::Pn_YouLose)
      .Field("MyFilledPowerImg", &Basquete_ShotBall::MyFilledPowerImg)
      .Field("OnShot", &Basquete_ShotBall::OnShot)
      .Field("Go_Ball", &Basquete_ShotBall::Go_Ball)
      .Field("PosNasceBola", &Basquete_ShotBall::PosNasceBola)
      .Field("DotsPath", &Basquete_ShotBall::DotsPath)
      .Field("TP_AngleShot", &Basquete_ShotBall::TP_AngleShot)
      .Field("TP_STRShot", &Basquete_ShotBall::TP_STRShot)
      .Field("CameraFollowScript", &Basquete_ShotBall::CameraFollowScript)
      .Field("ForcaBase", &Basquete_ShotBall::ForcaBase)
      .Field("ForcaMultiply", &Basquete_ShotBall::ForcaMultiply)
      .Field("Forca", &Basquete_ShotBall::Forca)
      .Field("Anim_IdleComBola", &Basquete_ShotBall::Anim_IdleComBola)
      .Field("Anim_IdleLancaBola", &Basquete_ShotBall::Anim_IdleLancaBola)
      .Field("Anim_IdleSemBola", &Basquete_ShotBall::Anim_IdleSemBola)
      .Field("SkeletonAnim", &Basquete_ShotBall::SkeletonAnim)
      .Field("IgnorarToqueNaInterface", &Basquete_ShotBall::IgnorarToqueNaInterface);
}

}  // namespace Storybook
