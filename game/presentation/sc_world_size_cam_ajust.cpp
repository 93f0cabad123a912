#include "game/presentation/sc_world_size_cam_ajust.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace Storybook {

void Sc_WorldSizeCamAjust::OnStart() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log::Warning("Sc_WorldSizeCamAjust: não há câmera principal", this);
    return;
  }
  // The whole area fits on every screen at one scale in both directions:
  // more of the world shows around it where the screen's shape differs.
  camera->orthographicSize = OrthoSize;
  camera->playfieldWidth = 2 * OrthoSize * Aspect;
  // Switched off and on again so everything drawn through it is redrawn.
  camera->SetEnabled(false);
  camera->SetEnabled(true);
}

void Sc_WorldSizeCamAjust::Describe(engine::ComponentType<Sc_WorldSizeCamAjust>& type) {
  type.Name("Sc_WorldSizeCamAjust")
      .Field("OrthoSize", &Sc_WorldSizeCamAjust::OrthoSize)
      .Field("Aspect", &Sc_WorldSizeCamAjust::Aspect);
}

}  // namespace Storybook
