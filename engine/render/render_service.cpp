#include "engine/render/render_service.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_registry.h"
#include "engine/render/graphic.h"
#include "engine/render/mask.h"
#include "engine/render/polygon.h"
#include "engine/render/rect_layout.h"
#include "engine/render/render_plan.h"
#include "engine/render/texture_cache.h"
#include "engine/render/turn_picture.h"

namespace engine {

// What the kept frame shows: the plan's structure it was drawn from, and per
// item its look, its change stamp and the box of pixels it covers there.
struct RenderService::Kept {
  struct Item {
    Component* component;
    uint64_t look;
    uint64_t stamp;
    ScreenBox box;
  };
  uint64_t structure = 0;
  std::vector<Item> items;
};

namespace {

// Pixels around a drawn shape's box that the renderer may still touch when
// rounding corners to whole pixels or filtering a texture.
constexpr int kBoxMargin = 2;

ScreenBox BoxOf(const DrawContext::Bounds& bounds, Vec2 screen) {
  return bounds.any ? ScreenBox::Around(bounds.low, bounds.high, screen.y, kBoxMargin)
                    : ScreenBox{};
}

}  // namespace

RenderService::RenderService(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer),
      screenSize_{static_cast<float>(width), static_cast<float>(height)},
      textures_(std::make_unique<TextureCache>(renderer)),
      plan_(std::make_unique<Plan>()),
      kept_(std::make_unique<Kept>()) {
  if (!renderer_) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  hidesCoveredFill_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  if (SDL_RenderTargetSupported(renderer_))
    MakeTarget(std::max(1, width), std::max(1, height));
  else
    Log::Warning("The renderer cannot draw into textures: every frame is drawn whole");
}

RenderService::~RenderService() {
  textures_->Clear();
  if (target_) SDL_DestroyTexture(target_);
  if (ownsRenderer_ && renderer_) SDL_DestroyRenderer(renderer_);
  if (ownedSurface_) SDL_FreeSurface(ownedSurface_);
}

std::unique_ptr<RenderService> RenderService::CreateOffscreen(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // The software renderer draws into a target texture so a resize only
  // replaces the target (textures made for the renderer stay valid).
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("Could not make an offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error(std::string("Could not make an offscreen renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  auto service = std::make_unique<RenderService>(renderer, width, height);
  service->ownedSurface_ = surface;
  service->ownsRenderer_ = true;
  if (!service->target_) return nullptr;
  return service;
}

bool RenderService::MakeTarget(int width, int height) {
  SDL_Texture* target =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) {
    Log::Error(std::string("Could not make the texture that keeps the frame: ") + SDL_GetError());
    return false;
  }
  // Shown one texel to one pixel, replacing what is below.
  SDL_SetTextureScaleMode(target, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(renderer_, target);
  drawingInto_ = target;
  if (target_) SDL_DestroyTexture(target_);
  target_ = target;
  keptCurrent_ = false;
  forceRedraw_ = true;
  return true;
}

void RenderService::DrawInto(SDL_Texture* target) {
  if (target == drawingInto_) return;
  SDL_SetRenderTarget(renderer_, target);
  drawingInto_ = target;
}

RenderService* RenderService::Current() {
  return Runtime::Exists() ? Runtime::Current().GetService<RenderService>() : nullptr;
}

void RenderService::SetScreenSize(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  if (size == screenSize_) return;
  if (target_ && !MakeTarget(width, height)) {
    if (offscreen()) return;
    // The window goes on with whole frames drawn straight to it.
    DrawInto(nullptr);
    SDL_DestroyTexture(target_);
    target_ = nullptr;
  }
  screenSize_ = size;
  forceRedraw_ = true;
  for (Canvas* canvas : DrawRegistry<Canvas>::Live())
    if (canvas->isActiveAndEnabled()) canvas->UpdateLayout(screenSize_);
}

Placement RenderService::CanvasToScreen(const Canvas& canvas) const {
  return canvas.WorldToScreen(screenSize_);
}

void RenderService::BuildPlan() {
  beforeDraw.Emit();
  BuildRenderPlan(*plan_, screenSize_);
}

bool RenderService::needsRedraw() const {
  // Planning lays canvases out and runs the layout hooks; neither changes
  // what a reader sees, so this stays a query for callers.
  auto* self = const_cast<RenderService*>(this);
  self->BuildPlan();
  return PlanChanged();
}

bool RenderService::PlanChanged() const {
  return forceRedraw_ || framesDrawn_ == 0 || Graphic::ChangeCount() != drawnGraphicCount_ ||
         plan_->signature != drawnSignature_;
}

std::optional<ScreenBox> RenderService::FindDamage() {
  Plan& plan = *plan_;
  const Kept& kept = *kept_;
  if (forceRedraw_ || framesDrawn_ == 0 || !target_ || plan.structure != kept.structure ||
      plan.items.size() != kept.items.size())
    return std::nullopt;
  ScreenBox damage;
  std::optional<DrawContext> measure;
  for (std::size_t i = 0; i < plan.items.size(); ++i) {
    Plan::Item& item = plan.items[i];
    const Kept::Item& was = kept.items[i];
    if (item.component != was.component) return std::nullopt;
    item.box = was.box;
    if (item.look == was.look && item.stamp() == was.stamp) continue;
    // Where the changed item lands now: drawn without the renderer, outside
    // any mask (a box that holds the masked drawing too).
    if (!measure) {
      measure.emplace(renderer_, screenSize_, textures_.get());
      measure->SetMeasureOnly(true);
    }
    measure->SetSpace(plan.layers[item.layer].space);
    measure->ResetBounds();
    item.Draw(*measure);
    item.box = was.box.Union(BoxOf(measure->bounds(), screenSize_));
    damage = damage.Union(item.box);
  }
  const int width = static_cast<int>(screenSize_.x), height = static_cast<int>(screenSize_.y);
  damage = damage.ClampedTo(width, height);
  // Past half the screen a whole frame costs about the same and is simpler.
  if (damage.area() * 2 > int64_t{width} * height) return std::nullopt;
  return damage;
}

void RenderService::FindShownBoxes() {
  const Plan& plan = *plan_;
  shownBoxes_.assign(plan.items.size(), std::nullopt);
  // Where everything lands and what it covers, drawn without the renderer.
  DrawContext measure(renderer_, screenSize_, textures_.get());
  measure.SetMeasureOnly(true);
  std::vector<DrawContext::Cover> covers;
  measure.RecordCovers(&covers);
  std::vector<DrawContext::Bounds>& bounds = measuredBounds_;
  bounds.assign(plan.items.size(), {});
  std::vector<std::vector<DrawContext::Cover>> coversOf(plan.items.size());
  bool anyCover = false;
  for (const Plan::Layer& layer : plan.layers) {
    measure.SetSpace(layer.space);
    for (const Plan::Op& op : layer.ops) {
      if (op.kind == Plan::Kind::PushMask) {
        measure.PushClip(static_cast<Mask*>(op.component)->WorldCorners());
      } else if (op.kind == Plan::Kind::PopMask) {
        measure.PopClip();
      } else if (op.kind == Plan::Kind::Sprite || !measure.clippedAway()) {
        auto index = static_cast<std::size_t>(op.item);
        if (!plan.items[index].measuredForCovers()) continue;
        covers.clear();
        measure.ResetBounds();
        plan.items[index].Draw(measure);
        bounds[index] = measure.bounds();
        coversOf[index] = covers;
        anyCover = anyCover || !covers.empty();
      }
    }
  }
  if (!anyCover) return;
  // From the top down: each item is asked about the covers of those after it.
  HiddenParts hidden(screenSize_);
  for (std::size_t i = plan.items.size(); i-- > 0;) {
    shownBoxes_[i] = hidden.ShownBoxes(bounds[i]);
    for (const DrawContext::Cover& c : coversOf[i]) hidden.Add(c);
  }
}

void RenderService::DrawPlan(const ScreenBox* damage) {
  if (!renderer_) return;
  Plan& plan = *plan_;
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, byte(plan.background.r), byte(plan.background.g),
                         byte(plan.background.b), byte(plan.background.a));
  if (damage) {
    // Whole pixels, so nothing blends at the box's edges: inside it every
    // pixel comes out as a whole frame draws it, outside it nothing moves.
    SDL_Rect clip{damage->x0, damage->y0, damage->x1 - damage->x0, damage->y1 - damage->y0};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderFillRect(renderer_, &clip);  // a clear ignores the clip
  } else {
    SDL_RenderClear(renderer_);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  // A small redraw fills little: only whole frames look for what is hidden.
  if (!damage && hidesCoveredFill_)
    FindShownBoxes();
  else
    shownBoxes_.assign(plan.items.size(), std::nullopt);
  DrawContext context(renderer_, screenSize_, textures_.get());
  // Inside the box only: what the renderer fills, and what is counted.
  const std::vector<ScreenBox> damageBox{damage ? *damage : ScreenBox{}};
  if (damage) context.SetShownBoxes(&damageBox);
  for (const Plan::Layer& layer : plan.layers) {
    context.SetSpace(layer.space);
    for (const Plan::Op& op : layer.ops) {
      switch (op.kind) {
        case Plan::Kind::Graphic:
        case Plan::Kind::Sprite: {
          Plan::Item& item = plan.items[static_cast<std::size_t>(op.item)];
          // Outside the box the kept frame already shows it; an item drawn
          // is drawn whole, for the clip to cut.
          if (damage && !item.box.Intersects(*damage)) break;
          item.box = {};
          if (op.kind == Plan::Kind::Graphic && context.clippedAway()) break;
          context.ResetBounds();
          const auto& shown = shownBoxes_[static_cast<std::size_t>(op.item)];
          (void)textures_->TakeStandInForPassingSize();  // noted while measuring
          if (!shown) {
            item.Draw(context);
          } else if (!shown->empty()) {
            context.SetShownBoxes(&*shown);
            item.Draw(context);
            context.SetShownBoxes(nullptr);
          }
          if (textures_->TakeStandInForPassingSize()) NoteStandIn(item.sprite, item.component);
          item.box =
              BoxOf(shown && shown->empty() ? measuredBounds_[static_cast<std::size_t>(op.item)]
                                            : context.bounds(),
                    screenSize_);
          break;
        }
        case Plan::Kind::PushMask:
          context.PushClip(static_cast<Mask*>(op.component)->WorldCorners());
          break;
        case Plan::Kind::PopMask:
          context.PopClip();
          break;
      }
    }
  }
  if (damage) SDL_RenderSetClipRect(renderer_, nullptr);
  const double screen = static_cast<double>(screenSize_.x) * screenSize_.y;
  double filled = context.pixelsFilled() + (damage ? static_cast<double>(damage->area()) : 0.0);
  lastCost_ = {context.polygonsDrawn(), context.geometryCalls() + (damage ? 1 : 0),
               filled / screen};
  lastBox_ =
      damage ? *damage
             : ScreenBox{0, 0, static_cast<int>(screenSize_.x), static_cast<int>(screenSize_.y)};
}

void RenderService::Draw(const ScreenBox* damage, bool present, bool straight) {
  straight = straight && present && target_ && !offscreen();
  if (renderer_) DrawInto(straight ? nullptr : target_);
  if (upright()) {
    DrawUpright();
  } else {
    DrawPlan(damage);
    if (!damage) lastWholeFill_ = lastCost_.screensFilled;
  }
  if (present) Present();
  ++framesDrawn_;
  lastWhole_ = !damage || upright();
  keptCurrent_ = target_ && !straight;
  KeepDrawn();
  AskForStoodInSizes();
}

void RenderService::DrawUpright() {
  if (!renderer_) return;
  DrawContext context(renderer_, screenSize_, textures_.get());
  DrawTurnPicture(context);
  lastCost_ = {context.polygonsDrawn(), context.geometryCalls(),
               context.pixelsFilled() / (static_cast<double>(screenSize_.x) * screenSize_.y)};
  lastBox_ = ScreenBox{0, 0, static_cast<int>(screenSize_.x), static_cast<int>(screenSize_.y)};
}

void RenderService::KeepDrawn() {
  // Taken after drawing: a drawer that settles its own state while drawing
  // (text laying itself out) does not ask for another frame.
  Kept& kept = *kept_;
  kept.structure = plan_->structure;
  kept.items.clear();
  kept.items.reserve(plan_->items.size());
  for (const Plan::Item& item : plan_->items)
    kept.items.push_back({item.component, item.look, item.stamp(), item.box});
  drawnGraphicCount_ = Graphic::ChangeCount();
  drawnSignature_ = plan_->signature;
  forceRedraw_ = false;
}

void RenderService::Present() {
  if (offscreen() || !renderer_) return;
  // A window's back buffer is not kept between frames: a frame drawn into
  // the kept frame is shown by copying all of it.
  if (target_ && drawingInto_ == target_) {
    DrawInto(nullptr);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    lastCost_.geometryCalls += 1;
    lastCost_.screensFilled += 1;
  }
  beforePresent.Emit();
  SDL_RenderPresent(renderer_);
}

void RenderService::RenderFrame() {
  BuildPlan();
  Draw(nullptr, true, lastWhole_);
}

bool RenderService::DrawChanges() {
  BuildPlan();
  if (!PlanChanged()) return false;
  std::optional<ScreenBox> damage = FindDamage();
  if (damage && damage->empty()) {
    // What changed draws nothing (a hidden text, say): the frame shown stands.
    KeepDrawn();
    return false;
  }
  if (damage && !SmallRedrawPays(*damage)) damage.reset();
  if (damage && !keptCurrent_) {
    // A small change after frames drawn straight to the window: a whole
    // frame into the kept frame, so the next small ones can be drawn alone.
    Draw(nullptr, true, false);
    return true;
  }
  // A whole frame after a whole frame (a game in motion, a page held) goes
  // straight to the window, without a copy of the kept frame; the kept frame
  // is drawn again when the changes become small.
  Draw(damage ? &*damage : nullptr, true, !damage && lastWhole_);
  return true;
}

bool RenderService::SmallRedrawPays(const ScreenBox& damage) const {
  // A GL renderer shows a small redraw by copying the whole kept frame, and
  // switching from drawing into it to the window costs a round of the
  // rasteriser's threads, worth about a quarter of a screen. Where a whole
  // frame fills little more (a game whose covers hide most of what is under
  // them), the whole frame is drawn.
  if (!wholeWhenAsCheap_ || !hidesCoveredFill_ || lastWholeFill_ <= 0) return true;
  constexpr double kSwitchScreens = 0.25;
  const double screen = static_cast<double>(screenSize_.x) * screenSize_.y;
  return static_cast<double>(damage.area()) / screen + 1.0 + kSwitchScreens < lastWholeFill_;
}

void RenderService::Render() {
  // Pictures prepared ahead on the raster thread are uploaded a couple a
  // frame: an upload is quick, but not free. Those a scene's first frames
  // left out go up as they come: the frame lacks them.
  constexpr int kPreparedUploadsPerFrame = 2, kLeftOutUploadsPerFrame = 16;
  const bool deferring = textures_->defersRasters();
  textures_->AdoptPrepared(deferring ? kLeftOutUploadsPerFrame : kPreparedUploadsPerFrame);
  if (textures_->TakeDeferredArrived()) forceRedraw_ = true;
  if (!offscreen()) {
    // A window shows what moved in the last step part of the way, by the
    // time passed since it, so motion keeps the display's pace.
    StepMoves* moves = Runtime::Exists() ? &Runtime::Current().stepMoves() : nullptr;
    if (moves) moves->ShowBetween(Runtime::Current().time().stepFraction(), JumpDistance());
    const bool settling = textures_->sizesSettled();
    const bool drew = DrawChanges();
    if (moves) moves->PutBack();
    textures_->SetSizesSettled(false);
    SettleStoodInSprites(drew, settling);
  }
  // Pictures are rasterised while drawing again once the scene's are all in
  // (or after a while, whatever keeps one out).
  constexpr uint64_t kMostDeferringFrames = 90;
  const uint64_t now = Runtime::Exists() ? Runtime::Current().time().frameCount() : 0;
  if (deferring && (!textures_->AwaitsDeferred() || now - sceneStarted_ > kMostDeferringFrames))
    textures_->SetDefersRasters(false);
}

void RenderService::NoteStandIn(bool sprite, Component* component) {
  if (sprite)
    standInSprite_ = true;
  else
    stoodIn_.emplace_back(static_cast<Graphic*>(component));
}

void RenderService::AskForStoodInSizes() {
  // A graphic drawn from a stand-in for a passing size is drawn again the
  // next frame: if its size stayed, it is then drawn at that size.
  for (const Ref<Graphic>& graphic : stoodIn_)
    if (Graphic* g = graphic.Get()) g->MarkDirty();
  stoodIn_.clear();
}

void RenderService::SettleStoodInSprites(bool drew, bool settling) {
  // A scene object's picture has no change of its own to mark: once nothing
  // changes, a whole frame more settles every size.
  if (standInSprite_ && !drew && !settling) {
    standInSprite_ = false;
    forceRedraw_ = true;
    textures_->SetSizesSettled(true);
  }
}

float RenderService::JumpDistance() const {
  // Further than an eighth of the view's height in one step is a placement.
  const Camera* camera = Camera::main();
  return camera ? camera->ViewHalfHeight(screenSize_) / 4 : 0.0f;
}

SDL_Surface* RenderService::CaptureSurface() {
  if (!renderer_) return nullptr;
  if (!target_) {
    // A window's back buffer is undefined after presenting, so it is drawn
    // again and read before it is shown.
    BuildPlan();
    Draw(nullptr, false, false);
    SDL_Surface* surface = ReadDrawnPixels();
    SDL_RenderPresent(renderer_);
    return surface;
  }
  DrawChanges();
  if (!keptCurrent_) {
    // Shown straight from the window: the kept frame is drawn to be read.
    BuildPlan();
    Draw(nullptr, false, false);
  }
  DrawInto(target_);
  return ReadDrawnPixels();
}

SDL_Surface* RenderService::ReadDrawnPixels() {
  if (!renderer_) return nullptr;
  int w = static_cast<int>(screenSize_.x), h = static_cast<int>(screenSize_.y);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                           surface->pitch) != 0) {
    Log::Error(std::string("Could not read the screen's pixels: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

bool RenderService::SaveScreenshot(const std::string& pngPath) {
  SDL_Surface* surface = CaptureSurface();
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, pngPath.c_str()) == 0;
  if (!ok) Log::Error("Could not write the screenshot '" + pngPath + "': " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

std::vector<Graphic*> RenderService::RaycastGraphics(Vec2 screenPoint) {
  std::vector<Graphic*> out;
  // The scene is not shown on an upright screen: nothing of it can be pressed.
  if (upright()) return out;
  BuildPlan();
  const Plan& plan = *plan_;
  for (auto it = plan.hits.rbegin(); it != plan.hits.rend(); ++it) {
    Graphic* g = it->graphic;
    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
    if (it->clip >= 0) {
      const Plan::ClipRegion& clip = plan.clips[static_cast<std::size_t>(it->clip)];
      if (clip.empty || !PointInConvexPolygon(screenPoint, clip.region)) continue;
    }
    Placement toWorld = plan.layers[it->layer].space.Inverse();
    if (g->HitsWorldPoint(toWorld.Apply(screenPoint))) out.push_back(g);
  }
  return out;
}

std::optional<Vec2> RenderService::ScreenPointOf(const SceneObject& object) {
  if (!object.activeInHierarchy()) return std::nullopt;
  const Transform& t = object.transform();
  if (t.isRect()) {
    if (Canvas* canvas = object.GetComponentInParent<Canvas>()) {
      Canvas& root = canvas->rootCanvas();
      root.UpdateLayout(screenSize_);
      std::array<Vec2, 4> corners = GetWorldCorners(t);
      Vec2 center = (corners[0] + corners[2]) * 0.5f;
      return root.WorldToScreen(screenSize_).Apply(center);
    }
  }
  Camera* main = Camera::main();
  if (!main) return std::nullopt;
  return main->WorldToScreen(screenSize_).Apply(t.position().xy());
}

void RenderService::OnObjectDestroyed(SceneObject& /*object*/) {
  forceRedraw_ = true;
}
void RenderService::OnSceneLoaded(Scene& /*scene*/) {
  forceRedraw_ = true;
  // The scene just left may come back (a game's book, the stage list): its
  // textures stay; those of the scenes before it go.
  textures_->DropNotDrawnSince(sceneStarted_);
  sceneStarted_ = Runtime::Exists() ? Runtime::Current().time().frameCount() : 0;
  // Cover first: the scene's first frame (its fade's cover, its fills and
  // texts) is shown without waiting for its pictures, which are rasterised
  // on the worker meanwhile. Offscreen frames are screenshots, drawn whole.
  if (!offscreen() && renderer_) textures_->SetDefersRasters(true);
}

}  // namespace engine
