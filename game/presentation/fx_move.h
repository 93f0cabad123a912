#pragma once
// Moves an interface element to a target point and back (gliding or
// jumping), once or for ever, along a curve on scaled time.
#include <memory>

#include "engine/content/curve.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/presentation/cl_anim.h"
#include "game/presentation/presentation_helpers.h"
#include "game/presentation/register_presentation_types.h"

namespace Storybook {

class FX_Move : public engine::Component {
 public:
  static void Describe(engine::ComponentType<FX_Move>& type);

  // Starts the loop (once per component) when Loop is set, else one move.
  void _StartMove();

  void OnStart() override;

 private:
  void MoveLoop();
  void MoveOneShot();
  void Voltar();
  void BackToInitPos();
  [[nodiscard]] engine::Vec3 Destino() const;
  [[nodiscard]] engine::Graphic* Element() const;

  float Tempo = 1;
  engine::Ref<engine::SceneObject> MoveTo;
  engine::Vec3 InitPos;
  engine::Curve Curva = DefaultCurve();
  bool VaiEVolta = true;
  bool Loop = false;
  bool ExecuteOnStart = false;
  std::unique_ptr<CL_Anim> Anim_Move;
  std::unique_ptr<CL_Anim> Anim_MoveBack;
  std::unique_ptr<CL_CMDQueue> Anim_MoveLoop;
  bool JaStartou = false;
};

}  // namespace Storybook
