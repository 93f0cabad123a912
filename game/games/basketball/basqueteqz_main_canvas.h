#pragma once
// The basketball heads-up display: the tries label and one goal marker per
// required basket.
#include <cstdint>
#include "engine/content/type_description.h"

#include "engine/content/object_template.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "game/core/singletons.h"

namespace engine {
class TextGraphic;
}

namespace Storybook {

// The label's words up to and including its first ":" (nothing without one),
// a space and the number.
[[nodiscard]] std::string BasqueteTriesText(const std::string& current, int32_t tries);

class BasqueteQZ_MainCanvas : public _ResetedInstance<BasqueteQZ_MainCanvas> {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<BasqueteQZ_MainCanvas>& type);

  // Parent of the goal markers: child i is the marker of basket i + 1.
  engine::Ref<engine::SceneObject> _Gp_Goal;
  engine::Ref<engine::TextGraphic> _TP_Tentativas;
  int32_t _Tentativas = 3;
  int32_t _AcertosNecessarios = 3;
  // One goal marker; its first child carries the image that lights up.
  engine::TemplateRef Pb_AcertosNecessariosUI;
  engine::Ref<engine::SceneObject> AcertosNecessariosParent;

  // Refreshes the label and creates the markers; after the level set-up.
  void InitMe();
  void AtualizarTexto();
  void _RemoveTentativa();
};

}  // namespace Storybook
