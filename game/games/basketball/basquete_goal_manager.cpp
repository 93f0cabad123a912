/*
 * Turns a basket into progress towards the win. _MarkPoint uses the running count as the index of
 * the next marker on the canvas, animates its light, raises the count and ends the level when it
 * equals the canvas's required number. _PlayChest is separate and just plays an effect.
 */
#include "game/games/basketball/basquete_goal_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/registry.h"
#include "engine/kit/feedback_player.h"
#include "engine/render/image.h"
#include "game/games/basketball/basqueteqz_main_canvas.h"
#include "game/games/frame/level_end.h"
#include "game/presentation/panel_size.h"

namespace Storybook {

void Basquete_GoalManager::OnStart() {
  Fx_CrescendoEAparecendo = std::make_unique<CL_Anim>(this, eAnimTipo::Size);
}

void Basquete_GoalManager::_MarkPoint() {
  // A missing link in this chain, down to the image on the marker's first child, ends in a null
  // image.
  BasqueteQZ_MainCanvas* canvas = BasqueteQZ_MainCanvas::_.Get();
  engine::SceneObject* goals = canvas ? canvas->_Gp_Goal.Get() : nullptr;
  engine::SceneObject* marker = goals ? goals->child(_Point) : nullptr;
  engine::SceneObject* light = marker ? marker->child(0) : nullptr;
  engine::Image* image = light ? light->GetComponent<engine::Image>() : nullptr;
  // A basket without its marker changes nothing: no light, no count.
  if (!image) return;
  if (!Fx_CrescendoEAparecendo)
    Fx_CrescendoEAparecendo = std::make_unique<CL_Anim>(this, eAnimTipo::Size);
  // On the interface's clock: the win panel that the last basket opens stops
  // play, and its marker must still light up behind it.
  if (CL_Anim* anim = Fx_CrescendoEAparecendo->Set(image, AnimTempo, 1, Curva, {}, true, true))
    anim->Do();
  // _Point is the marker index until here and the basket count afterwards. With 3 required, the
  // baskets light markers 0, 1 and 2, and the third makes _Point 3 and ends the level; a fourth no
  // longer equals 3, so the level is not ended again.
  ++_Point;
  if (_Point != canvas->_AcertosNecessarios) return;
  EndLevel(Pn_YouWin.Get(), SomVitoria);
}

void Basquete_GoalManager::_PlayChest() {
  if (engine::FeedbackPlayer* chest = MMF_ChestIn.Get()) chest->Play();
}

void Basquete_GoalManager::Describe(engine::ComponentType<Basquete_GoalManager>& type) {
  type.Name("Basquete_GoalManager")
      .Field("_Point", &Basquete_GoalManager::_Point)
      .Field("AnimTempo", &Basquete_GoalManager::AnimTempo)
      .Field("Curva", &Basquete_GoalManager::Curva)
      .Field("Pn_YouWin", &Basquete_GoalManager::Pn_YouWin)
      .Field("MMF_ChestIn", &Basquete_GoalManager::MMF_ChestIn)
      .Field("SomVitoria", &Basquete_GoalManager::SomVitoria)
      .Operation("_MarkPoint", &Basquete_GoalManager::_MarkPoint)
      .Operation("_PlayChest", &Basquete_GoalManager::_PlayChest);
}

}  // namespace Storybook
