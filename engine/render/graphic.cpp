/*
 * Gives drawn components their change tracking and their default hit test. All graphics draw
 * stamps from one global counter, so a moved stamp shows which graphic changed.
 */
#include "engine/render/graphic.h"

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/render/canvas.h"
#include "engine/render/polygon.h"

namespace engine {

// Setting an equal colour leaves the stamp alone, so repeated calls cost no redraw.
void Graphic::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  MarkDirty();
}

void Graphic::Draw(DrawContext& /*context*/) {}

bool Graphic::HitsWorldPoint(Vec2 worldPoint) const {
  std::array<Vec2, 4> corners = WorldCorners();
  return PointInConvexPolygon(worldPoint, corners);
}

void Graphic::MarkDirty() {
  changeStamp_ = ++changeCount_;
}

Canvas* Graphic::canvas() const {
  return object().GetComponentInParent<Canvas>();
}

void Graphic::OnSwitchOn() {
  MarkDirty();
}
// Switching off counts as a change too, because the area it covered must be drawn again.
void Graphic::OnSwitchOff() {
  MarkDirty();
}

void Graphic::Describe(ComponentType<Graphic>& type) {
  type.Name("Graphic")
      .Field("color", &Graphic::color_)
      .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
