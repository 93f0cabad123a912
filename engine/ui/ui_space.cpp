/*
 * Maps screen points into a node's own space and writes rect data only where a value differs. A
 * screen point goes to world space first, through the root canvas or else the main camera, and
 * then through the node's inverse transform. Both anchor setters end in SetAnchors, so the
 * comparison is made in one place.
 */
#include "engine/ui/ui_space.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/rect_layout.h"
#include "engine/render/render_service.h"

namespace engine {

std::optional<Vec2> ScreenToLocal(const Transform& node, Vec2 screenPoint) {
  Vec2 world;
  if (Canvas* canvas = node.object().GetComponentInParent<Canvas>()) {
    Canvas& root = canvas->rootCanvas();
    RenderService* render = RenderService::Current();
    // With no current render service, the root canvas's own placement is used.
    Placement toScreen = render ? render->CanvasToScreen(root) : root.WorldToScreen();
    world = toScreen.Inverse().Apply(screenPoint);
  } else if (Camera* camera = Camera::main()) {
    world = camera->ScreenToWorldPoint(screenPoint);
  } else {
    return std::nullopt;
  }
  return node.InverseTransformPoint(world);
}

bool RectContainsScreenPoint(const Transform& node, Vec2 screenPoint) {
  std::optional<Vec2> local = ScreenToLocal(node, screenPoint);
  return local && GetLocalRect(node).Contains(*local);
}

void SetAnchors(Transform& node, Vec2 anchorMin, Vec2 anchorMax) {
  const auto& r = node.rectData();
  if (r && r->anchorMin == anchorMin && r->anchorMax == anchorMax) return;
  // Writable access is asked for only past the comparison; a node without rect data always gets
  // here.
  RectData& w = node.rect();
  w.anchorMin = anchorMin;
  w.anchorMax = anchorMax;
}

void SetAnchorsAlong(Transform& node, int axis, float anchorMin, float anchorMax) {
  // A node without rect data starts from the centre, so setting x to 0..1 leaves y at 0.5 in both
  // anchors.
  Vec2 lo = node.rectData() ? node.rectData()->anchorMin : Vec2{0.5f, 0.5f};
  Vec2 hi = node.rectData() ? node.rectData()->anchorMax : Vec2{0.5f, 0.5f};
  SetAlong(lo, axis, anchorMin);
  SetAlong(hi, axis, anchorMax);
  SetAnchors(node, lo, hi);
}

void SetSizeAndPosition(Transform& node, Vec2 sizeDelta, Vec2 anchoredPosition) {
  const auto& r = node.rectData();
  if (r && r->sizeDelta == sizeDelta && r->anchoredPosition == anchoredPosition) return;
  RectData& w = node.rect();
  w.sizeDelta = sizeDelta;
  w.anchoredPosition = anchoredPosition;
}

}  // namespace engine
