#pragma once
// A simpler panel that only shows its background and clicks. The sliding
// fields are kept for content; nothing moves the panel.
#include <memory>

#include "engine/content/curve.h"
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/presentation/presentation_helpers.h"

namespace engine {
class AudioClip;
class Image;
}  // namespace engine

namespace Storybook {

class _PanelMove : public engine::Component {
 public:
  static void Describe(engine::ComponentType<_PanelMove>& type);

  float Tempo = 0.5f;
  float ValorDestino = 0.78f;
  engine::Ref<engine::Image> BackGround;
  engine::Ref<engine::Image> ContentToMove;
  engine::Curve CurvaBG = DefaultCurve();
  engine::Curve CurvaGeral = DefaultCurve();
  engine::Vec3 PosFim;
  std::shared_ptr<engine::AudioClip> Click;

  // Shows the background and clicks.
  void Open();
  // Clicks only: the background stays shown.
  void Close();

  void OnStart() override;
};

}  // namespace Storybook
