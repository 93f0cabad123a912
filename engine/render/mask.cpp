/*
 * Supplies the clipping quad and reports mask changes. A mask is not a Graphic and has no stamp of
 * its own, so each change goes through the shared count, which redraws the whole screen.
 */
#include "engine/render/mask.h"

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/render/graphic.h"
#include "engine/render/rect_layout.h"

namespace engine {

void Mask::SetShowMaskGraphic(bool show) {
  if (show == showMaskGraphic_) return;
  showMaskGraphic_ = show;
  Graphic::MarkAnyDirty();
}

std::array<Vec2, 4> Mask::WorldCorners() const {
  return GetWorldCorners(transform());
}

void Mask::OnSwitchOn() {
  Graphic::MarkAnyDirty();
}
void Mask::OnSwitchOff() {
  Graphic::MarkAnyDirty();
}

void Mask::Describe(ComponentType<Mask>& type) {
  type.Name("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic_);
}

}  // namespace engine
