#include "engine/render/render_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_registry.h"
#include "engine/render/graphic.h"
#include "engine/render/mask.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

uint64_t Mix(uint64_t hash, uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  return hash;
}
uint64_t Bits(float v) {
  uint32_t b = 0;
  static_assert(sizeof(b) == sizeof(v));
  std::memcpy(&b, &v, sizeof(b));
  return b;
}
uint64_t MixPlacement(uint64_t hash, const Placement& p) {
  for (float v : {p.a, p.b, p.c, p.d, p.tx, p.ty}) hash = Mix(hash, Bits(v));
  return hash;
}
uint64_t MixCorners(uint64_t hash, const std::array<Vec2, 4>& corners) {
  for (Vec2 c : corners) hash = Mix(Mix(hash, Bits(c.x)), Bits(c.y));
  return hash;
}

// Sibling indices from the scene root down: compares hierarchy order.
std::vector<int> HierarchyKey(const SceneObject& object) {
  std::vector<int> key;
  for (const SceneObject* o = &object; o; o = o->parent()) key.push_back(o->siblingIndex());
  std::reverse(key.begin(), key.end());
  return key;
}

// A root canvas or a sprite, with what puts it in drawing order: sorting
// order, then farther first, then hierarchy order.
struct Entry {
  int order;
  float z;
  std::vector<int> hierarchy;
  Canvas* canvas;
  SpriteRenderer* sprite;
};

bool DrawnBefore(const Entry& a, const Entry& b) {
  if (a.order != b.order) return a.order < b.order;
  if (a.z != b.z) return a.z > b.z;
  return a.hierarchy < b.hierarchy;
}

// One pass over the scene, filling a plan and its signature as it goes. The
// signature covers where everything lands, not how often something was set:
// a node moved away and back within a frame draws nothing new.
class PlanBuilder {
 public:
  PlanBuilder(RenderPlan& plan, Vec2 screenSize) : plan_(plan), screenSize_(screenSize) {}

  void Build() {
    plan_.layers.clear();
    plan_.clips.clear();
    plan_.hits.clear();
    plan_.items.clear();
    signature_ = Mix(0, Bits(screenSize_.x) ^ (Bits(screenSize_.y) << 32));
    // A change not tied to one graphic is drawn in a whole frame.
    signature_ = Mix(signature_, Graphic::SharedChangeCount());
    AddCamera();
    CollectEntries();
    AddEntries(world_);
    AddEntries(overlay_);
    plan_.structure = signature_;
    for (const RenderPlan::Item& item : plan_.items) signature_ = Mix(signature_, item.look);
    plan_.signature = signature_;
  }

 private:
  // The main camera's background and the space its sprites are drawn in.
  void AddCamera() {
    Camera* main = Camera::main();
    plan_.background = main ? main->backgroundColor : Color{0, 0, 0, 1};
    cameraSpace_ = main ? main->WorldToScreen(screenSize_) : Placement{};
    signature_ = Mix(signature_, reinterpret_cast<uintptr_t>(main));
    signature_ = MixPlacement(signature_, cameraSpace_);
    if (!main) return;
    signature_ = Mix(signature_, Bits(main->orthographicSize));
    for (float c : {plan_.background.r, plan_.background.g, plan_.background.b, plan_.background.a})
      signature_ = Mix(signature_, Bits(c));
  }

  // Root canvases (laid out here) and sprites, in drawing order: those seen
  // through the camera, then the overlay canvases.
  void CollectEntries() {
    for (Canvas* canvas : DrawRegistry<Canvas>::Live()) {
      if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
      canvas->UpdateLayout(screenSize_);
      signature_ = Mix(signature_, static_cast<uint64_t>(canvas->renderMode) * 31 +
                                       static_cast<uint64_t>(canvas->sortingOrder));
      (canvas->renderMode == RenderMode::ScreenSpaceOverlay ? overlay_ : world_)
          .push_back({canvas->sortingOrder, canvas->transform().position().z,
                      HierarchyKey(canvas->object()), canvas, nullptr});
    }
    for (SpriteRenderer* sprite : DrawRegistry<SpriteRenderer>::Live()) {
      if (!sprite->isActiveAndEnabled() || !sprite->sprite()) continue;
      world_.push_back(
          {sprite->sortingOrder(), sprite->transform().position().z, {}, nullptr, sprite});
    }
    std::stable_sort(world_.begin(), world_.end(), DrawnBefore);
    std::stable_sort(overlay_.begin(), overlay_.end(), DrawnBefore);
  }

  void AddEntries(const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
      if (e.sprite)
        AddSprite(*e.sprite);
      else
        AddCanvas(*e.canvas);
    }
  }

  // Consecutive sprites share one layer in the camera's space.
  void AddSprite(SpriteRenderer& sprite) {
    bool spriteLayer = !plan_.layers.empty() && !plan_.layers.back().ops.empty() &&
                       plan_.layers.back().ops.back().kind == RenderPlan::Kind::Sprite;
    if (!spriteLayer) plan_.layers.push_back({cameraSpace_, {}});
    plan_.layers.back().ops.push_back(
        {RenderPlan::Kind::Sprite, &sprite, static_cast<int>(plan_.items.size())});
    signature_ = Mix(signature_, reinterpret_cast<uintptr_t>(&sprite) * 5);
    plan_.items.push_back({&sprite,
                           true,
                           plan_.layers.size() - 1,
                           MixPlacement(0, sprite.transform().LocalToWorld()),
                           {}});
  }

  // A canvas is a layer of its own, in its own space.
  void AddCanvas(Canvas& canvas) {
    plan_.layers.push_back({canvas.WorldToScreen(screenSize_), {}});
    signature_ = MixPlacement(signature_, plan_.layers.back().space);
    clipStack_.clear();
    AddNode(canvas.object(), plan_.layers.size() - 1);
  }

  // A canvas tree, depth first: a node's graphics, then its children inside
  // the node's mask.
  void AddNode(SceneObject& object, std::size_t layer) {
    if (!object.activeInHierarchy()) return;
    Mask* mask = nullptr;
    for (Mask* m : object.GetComponents<Mask>())
      if (m->enabled()) mask = m;
    for (Graphic* g : object.GetComponents<Graphic>())
      if (g->enabled() && (!mask || mask->showMaskGraphic())) AddGraphic(*g, layer);
    if (mask) PushMask(*mask, layer);
    for (const auto& child : object.children()) AddNode(*child, layer);
    if (mask) PopMask(*mask, layer);
  }

  void AddGraphic(Graphic& g, std::size_t layer) {
    plan_.layers[layer].ops.push_back(
        {RenderPlan::Kind::Graphic, &g, static_cast<int>(plan_.items.size())});
    plan_.hits.push_back({&g, layer, clipStack_.empty() ? -1 : clipStack_.back()});
    signature_ = Mix(signature_, reinterpret_cast<uintptr_t>(&g));
    uint64_t look = MixPlacement(MixCorners(0, g.WorldCorners()), g.transform().LocalToWorld());
    plan_.items.push_back({&g, false, layer, look, {}});
  }

  // The mask's screen region, inside the masks around it, for hit tests.
  void PushMask(Mask& mask, std::size_t layer) {
    RenderPlan::Layer& into = plan_.layers[layer];
    into.ops.push_back({RenderPlan::Kind::PushMask, &mask});
    signature_ = Mix(signature_, reinterpret_cast<uintptr_t>(&mask) * 3);
    std::array<Vec2, 4> corners = mask.WorldCorners();
    signature_ = MixCorners(signature_, corners);
    for (Vec2& c : corners) c = into.space.Apply(c);
    RenderPlan::ClipRegion clip;
    const RenderPlan::ClipRegion* outer =
        clipStack_.empty() ? nullptr : &plan_.clips[static_cast<std::size_t>(clipStack_.back())];
    if (std::fabs(PolygonArea(corners)) < 1e-6f || (outer && outer->empty))
      clip.empty = true;
    else if (!outer)
      clip.region.assign(corners.begin(), corners.end());
    else
      clip.region = ClipPolygon(std::span<const Vec2>(outer->region), corners);
    clip.empty = clip.empty || clip.region.size() < 3;
    plan_.clips.push_back(std::move(clip));
    clipStack_.push_back(static_cast<int>(plan_.clips.size() - 1));
  }

  void PopMask(Mask& mask, std::size_t layer) {
    plan_.layers[layer].ops.push_back({RenderPlan::Kind::PopMask, &mask});
    clipStack_.pop_back();
    signature_ = Mix(signature_, 7);
  }

  RenderPlan& plan_;
  Vec2 screenSize_;
  uint64_t signature_ = 0;
  Placement cameraSpace_;
  std::vector<int> clipStack_;  // indices into the plan's clips
  std::vector<Entry> world_, overlay_;
};

}  // namespace

uint64_t RenderPlan::Item::stamp() const {
  return sprite ? 0 : static_cast<Graphic*>(component)->changeStamp();
}

bool RenderPlan::Item::measuredForCovers() const {
  return sprite || static_cast<Graphic*>(component)->measuredForCovers();
}

void RenderPlan::Item::Draw(DrawContext& context) const {
  if (sprite)
    static_cast<SpriteRenderer*>(component)->Draw(context);
  else
    static_cast<Graphic*>(component)->Draw(context);
}

void BuildRenderPlan(RenderPlan& plan, Vec2 screenSize) {
  PlanBuilder(plan, screenSize).Build();
}

}  // namespace engine
