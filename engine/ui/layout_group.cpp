/*
 * Gathers the children a layout group arranges, notices when they need arranging again and writes
 * their rectangles. Rebuild is the full pass: it collects the children, then runs the horizontal
 * steps before the vertical ones. RebuildIfNeeded guards it with dirty_ and a signature of the
 * inputs, and is called both late in the frame and just before drawing.
 */
#include "engine/ui/layout_group.h"

#include <bit>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/render_service.h"

namespace engine {
namespace {

// The result depends on the order of the calls, so swapping two children changes the signature.
uint64_t Mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h;
}

uint64_t Bits(float f) {
  return std::bit_cast<uint32_t>(f);
}

bool Ignored(const SceneObject& child) {
  for (LayoutElement* e : child.GetComponents<LayoutElement>())
    if (e->ignoreLayout && e->enabled()) return true;
  return false;
}

}  // namespace

// The array form is checked whole before anything is written: [4, 6, 8, 2] gives left 4, right 6,
// top 8, bottom 2. The object form writes only the edges it names, and an unknown edge is reported
// without stopping the others.
void FieldCodec<Padding>::Load(const nlohmann::json& j, Padding& out, LoadContext& c) {
  if (j.is_array()) {
    if (j.size() != 4) return c.Error("expected [left, right, top, bottom]");
    for (const auto& v : j)
      if (!FitsInteger<int>(v)) return c.Error("expected whole numbers in the padding");
    out = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
    return;
  }
  if (!j.is_object()) return c.Error("expected {\"left\", \"right\", \"top\", \"bottom\"}");
  for (const auto& [key, value] : j.items()) {
    LoadContext::Scope at(c, key);
    int* field = key == "left"     ? &out.left
                 : key == "right"  ? &out.right
                 : key == "top"    ? &out.top
                 : key == "bottom" ? &out.bottom
                                   : nullptr;
    if (!field) {
      c.Error("unknown padding edge '" + key + "'");
      continue;
    }
    FieldCodec<int>::Load(value, *field, c);
  }
}

LayoutGroup::~LayoutGroup() {
  Unhook();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  for (const auto& child : object().children()) {
    if (!child->activeInHierarchy() || child->destroying() || !child->transform().isRect())
      continue;
    if (Ignored(*child)) continue;
    rectChildren_.push_back(&child->transform());
  }
}

void LayoutGroup::Rebuild() {
  dirty_ = false;
  // Taken before the layout steps, so if they change something the signature covers, the next
  // check runs another pass.
  signature_ = Signature();
  CalculateLayoutInputHorizontal();
  SetLayoutHorizontal();
  CalculateLayoutInputVertical();
  SetLayoutVertical();
}

bool LayoutGroup::RebuildIfNeeded() {
  if (!isActiveAndEnabled()) return false;
  if (!dirty_ && Signature() == signature_) return false;
  Rebuild();
  return true;
}

// Covers the group's own size, its padding and each child's identity, order and flags. Child sizes
// are not in it, so a resized child alone does not change the signature.
uint64_t LayoutGroup::Signature() const {
  Vec2 size = transform().rectSize();
  uint64_t h = Mix(Bits(size.x), Bits(size.y));
  h = Mix(h, static_cast<uint32_t>(padding.left));
  h = Mix(h, static_cast<uint32_t>(padding.right));
  h = Mix(h, static_cast<uint32_t>(padding.top));
  h = Mix(h, static_cast<uint32_t>(padding.bottom));
  for (const auto& child : object().children()) {
    Handle id = child->handle();
    h = Mix(h, (uint64_t{id.slot} << 32) | id.generation);
    // Each flag has its own bit: an active child with a rect gives 3, and 7 once it is ignored.
    h = Mix(h, (child->activeSelf() ? 1u : 0u) | (child->transform().isRect() ? 2u : 0u) |
                   (Ignored(*child) ? 4u : 0u) | (child->destroying() ? 8u : 0u));
  }
  return h;
}

void LayoutGroup::OnSwitchOn() {
  dirty_ = true;
  // Drops an earlier connection first, so the group is never connected twice.
  Unhook();
  if (RenderService* render = RenderService::Current()) {
    hookedTo_ = render;
    hookId_ = render->beforeDraw.Connect([this] { RebuildIfNeeded(); });
  }
}

void LayoutGroup::OnSwitchOff() {
  Unhook();
}

void LayoutGroup::OnLateFrame() {
  RebuildIfNeeded();
}

void LayoutGroup::Unhook() {
  if (!hookedTo_) return;
  // The stored pointer is used only while it is still the current render service; otherwise the
  // service may be gone, and the connection is just forgotten.
  if (Runtime::Exists() && RenderService::Current() == hookedTo_)
    hookedTo_->beforeDraw.Disconnect(hookId_);
  hookedTo_ = nullptr;
  hookId_ = 0;
}

// Pins the child to the parent's left edge (axis 0) or top edge and measures `pos` inward from
// there. With pos 10, size 40 and a pivot of 0.5, x becomes 10 + 20 = 30, while y becomes -(10 +
// 20) = -30, as y points up.
void LayoutGroup::SetChildAlongAxis(Transform& child, int axis, float pos, float size) {
  Vec2 pivot = child.rectData() ? child.rectData()->pivot : Vec2{0.5f, 0.5f};
  Vec2 lo = child.rectData() ? child.rectData()->anchorMin : Vec2{};
  Vec2 hi = child.rectData() ? child.rectData()->anchorMax : Vec2{};
  Vec2 sizeDelta = child.sizeDelta();
  Vec2 at = child.anchoredPosition();
  if (axis == 0) {
    lo.x = hi.x = 0;
    sizeDelta.x = size;
    at.x = pos + size * pivot.x;
  } else {
    lo.y = hi.y = 1;
    sizeDelta.y = size;
    at.y = -(pos + size * (1 - pivot.y));
  }
  const auto& r = child.rectData();
  if (r && r->anchorMin == lo && r->anchorMax == hi && r->sizeDelta == sizeDelta &&
      r->anchoredPosition == at)
    return;  // unchanged: no redraw
  RectData& w = child.rect();
  w.anchorMin = lo;
  w.anchorMax = hi;
  w.sizeDelta = sizeDelta;
  w.anchoredPosition = at;
}

void LayoutGroup::SetChildAlongAxis(Transform& child, int axis, float pos) {
  // The current size is read before the anchors change, so a stretched child keeps the size it had
  // as a fixed one.
  SetChildAlongAxis(child, axis, pos, axis == 0 ? child.rectSize().x : child.rectSize().y);
}

void LayoutElement::Describe(ComponentType<LayoutElement>& type) {
  type.Name("LayoutElement").Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

void LayoutGroup::Describe(ComponentType<LayoutGroup>& type) {
  type.Name("LayoutGroup").Field("padding", &LayoutGroup::padding);
}

}  // namespace engine
