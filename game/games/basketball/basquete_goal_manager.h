#pragma once
// Counts the baskets: each one lights the next goal marker, and the basket
// that reaches the required number opens the win panel.
#include <cstdint>
#include <memory>
#include "engine/content/type_description.h"

#include "engine/content/curve.h"
#include "engine/core/ref.h"
#include "game/core/singletons.h"
#include "game/presentation/cl_anim.h"
#include "game/presentation/presentation_helpers.h"

namespace engine {
class AudioClip;
class FeedbackPlayer;
}  // namespace engine

namespace Storybook {

class _PanelSize;

class Basquete_GoalManager : public _ResetedInstance<Basquete_GoalManager> {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Basquete_GoalManager>& type);

  int32_t _Point = 0;
  // Duration and shape of a marker's grow animation.
  float AnimTempo = 0.4f;
  engine::Curve Curva = DefaultCurve();
  engine::Ref<_PanelSize> Pn_YouWin;
  // Played when the ball enters the hoop.
  engine::Ref<engine::FeedbackPlayer> MMF_ChestIn;
  std::unique_ptr<CL_Anim> Fx_CrescendoEAparecendo;
  // Played on the effects channel as the win panel opens.
  std::shared_ptr<engine::AudioClip> SomVitoria;

  void OnStart() override;
  // Counts one basket (called by the hoop).
  void _MarkPoint();
  void _PlayChest();
};

}  // namespace Storybook
