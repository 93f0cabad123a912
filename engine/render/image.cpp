/*
 * Turns a node's rectangle into convex textured polygons and draws them. The setters only store a
 * value and mark the graphic dirty when it differs; no geometry is cached. Draw asks LocalPolygons
 * for the visible part, which starts from DrawnRect, the rectangle after any aspect fitting, and
 * then moves the result into the world. Positions and texture coordinates are cut together, so a
 * partial fill reveals part of the picture instead of squeezing it.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"
#include "engine/render/draw_context.h"

namespace engine {
namespace {

Vec2 Direction(float degrees) {
  float r = degrees * kDegToRad;
  return {std::cos(r), std::sin(r)};
}

// The part of the rect inside the sector from `startDegrees` sweeping
// `sweepDegrees` (negative: clockwise) around `center`, as convex pieces.
void AddSector(const std::vector<Vertex>& quad, Vec2 center, float startDegrees, float sweepDegrees,
               float reach, std::vector<std::vector<Vertex>>& out) {
  // The sweep is split into pieces of at most 90 degrees: 135 gives two of 67.5. The small
  // subtraction keeps rounding slightly above 90 from adding a second piece, and a sweep of zero
  // gives no pieces.
  int pieces = static_cast<int>(std::ceil(std::fabs(sweepDegrees) / 90.0f - 1e-4f));
  if (pieces <= 0) return;
  float step = sweepDegrees / static_cast<float>(pieces);
  for (int i = 0; i < pieces; ++i) {
    float a0 = startDegrees + step * static_cast<float>(i);
    float a1 = a0 + step;
    // A wedge of at most 90 degrees reaching past the rect is convex.
    std::array<Vec2, 4> wedge{center, center + Direction(a0) * reach,
                              center + Direction((a0 + a1) * 0.5f) * (reach * 1.5f),
                              center + Direction(a1) * reach};
    std::vector<Vertex> piece = ClipPolygon(quad, wedge);
    if (!piece.empty()) out.push_back(std::move(piece));
  }
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  MarkDirty();
}

void Image::SetType(Type type) {
  if (type == type_) return;
  type_ = type;
  MarkDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (method == fillMethod_) return;
  fillMethod_ = method;
  MarkDirty();
}

void Image::SetFillOrigin(int origin) {
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  MarkDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so passing 1.2 to an already full image changes nothing and
  // asks for no redraw.
  amount = Clamp01(amount);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  MarkDirty();
}

void Image::SetFillClockwise(bool clockwise) {
  if (clockwise == fillClockwise_) return;
  fillClockwise_ = clockwise;
  MarkDirty();
}

void Image::SetPreserveAspect(bool preserve) {
  if (preserve == preserveAspect_) return;
  preserveAspect_ = preserve;
  MarkDirty();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  transform().SetSizeWithCurrentAnchors(0, sprite_->size().x);
  transform().SetSizeWithCurrentAnchors(1, sprite_->size().y);
  MarkDirty();
}

// A 200 x 100 sprite (aspect 2) becomes 100 x 50 in a 100 x 100 rect, limited by width, and 200 x
// 100 in a 300 x 100 rect, limited by height. Sizes of zero or less return early, which also keeps
// the divisions below from dividing by zero.
Vec2 Image::DrawnSize(Vec2 size) const {
  if (!preserveAspect_ || !sprite_ || sprite_->size().x <= 0 || sprite_->size().y <= 0 ||
      size.x <= 0 || size.y <= 0)
    return size;
  float spriteAspect = sprite_->size().x / sprite_->size().y;
  return size.x / size.y > spriteAspect ? Vec2{size.y * spriteAspect, size.y}
                                        : Vec2{size.x, size.x / spriteAspect};
}

Rect Image::DrawnRect() const {
  Rect r = rect();
  Vec2 drawn = DrawnSize(r.size());
  // The sprite's shape fitted inside the rect is placed by the pivot.
  Vec2 pivot = transform().rectData() ? transform().rectData()->pivot : Vec2{0.5f, 0.5f};
  // The spare room is shared out by the pivot: with 50 units of spare height, a pivot of 0.5 moves
  // the picture up 25 and a pivot of 0 leaves it at the bottom. This must come before the width
  // and height are overwritten.
  r.x += (r.width - drawn.x) * pivot.x;
  r.y += (r.height - drawn.y) * pivot.y;
  r.width = drawn.x;
  r.height = drawn.y;
  return r;
}

std::vector<std::vector<Vertex>> Image::LocalPolygons() const {
  std::vector<std::vector<Vertex>> out;
  Rect r = DrawnRect();
  if (r.width == 0 || r.height == 0) return out;
  Rect uv = sprite_ ? sprite_->uvRect() : Rect{0, 0, 1, 1};
  auto corner = [&](float fx, float fy) {
    return Vertex{{r.x + r.width * fx, r.y + r.height * fy},
                  {uv.x + uv.width * fx, uv.y + uv.height * fy}};
  };
  std::vector<Vertex> quad{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
  // A full fill is the whole quad whatever the method, so it skips the cutting.
  if (type_ == Type::Simple || fillAmount_ >= 1.0f) {
    out.push_back(std::move(quad));
    return out;
  }
  float f = fillAmount_;
  if (f <= 0) return out;
  switch (fillMethod_) {
    case FillMethod::Horizontal: {
      // An origin of 1 anchors the fill to the far side: an amount of 0.25 spans 0.75 to 1. Every
      // other origin value fills from 0.
      float lo = fillOrigin_ == 1 ? 1 - f : 0, hi = fillOrigin_ == 1 ? 1 : f;
      out.push_back({corner(lo, 0), corner(lo, 1), corner(hi, 1), corner(hi, 0)});
      return out;
    }
    case FillMethod::Vertical: {
      float lo = fillOrigin_ == 1 ? 1 - f : 0, hi = fillOrigin_ == 1 ? 1 : f;
      out.push_back({corner(0, lo), corner(0, hi), corner(1, hi), corner(1, lo)});
      return out;
    }
    default:
      break;
  }
  // Radial fills: a centre, a start direction and a sweep.
  Vec2 center = r.center();
  // Longer than the rect's diagonal, so a wedge covers the rect even from a corner: 100 x 50 gives
  // 300 against a diagonal of about 112. The absolute values keep it positive for a negative size.
  float reach = 2.0f * (std::fabs(r.width) + std::fabs(r.height));
  float direction = fillClockwise_ ? -1.0f : 1.0f;
  float start = 0, sweep = 0;
  // The remainder of a negative number is negative in C++, so 4 is added to keep the table index
  // in 0..3; -1 becomes 3.
  int o = ((fillOrigin_ % 4) + 4) % 4;
  if (fillMethod_ == FillMethod::Radial90) {
    static constexpr float kCornerX[4] = {0, 0, 1, 1}, kCornerY[4] = {0, 1, 1, 0};
    static constexpr float kInward[4] = {45, -45, -135, 135};
    center = {r.x + r.width * kCornerX[o], r.y + r.height * kCornerY[o]};
    // Each inward angle is the corner's diagonal, and the start lies 45 degrees to one side of it.
    // From bottom-left, clockwise starts at 90 (up) and sweeps towards 0 (right);
    // counter-clockwise does the reverse.
    start = kInward[o] - direction * 45.0f;
    sweep = 90.0f * f;
  } else if (fillMethod_ == FillMethod::Radial180) {
    static constexpr float kEdgeX[4] = {0.5f, 0, 0.5f, 1}, kEdgeY[4] = {0, 0.5f, 1, 0.5f};
    static constexpr float kOutward[4] = {-90, 180, 90, 0};
    center = {r.x + r.width * kEdgeX[o], r.y + r.height * kEdgeY[o]};
    // Starts along the edge, so the half turn passes through the rect. From the bottom edge,
    // clockwise starts at -180 (left) and turns through up to the right; half an amount shows the
    // left half.
    start = kOutward[o] + direction * 90.0f;
    sweep = 180.0f * f;
  } else {
    static constexpr float kStart[4] = {-90, 0, 90, 180};
    start = kStart[o];
    sweep = 360.0f * f;
  }
  // The sign gives the turning sense: a clockwise quarter of Radial360 from the bottom runs from
  // -90 to -180, covering the bottom-left quadrant.
  AddSector(quad, center, start, direction * sweep, reach, out);
  return out;
}

void Image::Draw(DrawContext& context) {
  Color tint = color_;
  if (tint.a <= 0) return;
  std::vector<std::vector<Vertex>> polygons = LocalPolygons();
  if (polygons.empty()) return;
  Placement world = transform().LocalToWorld();
  SDL_Texture* texture = nullptr;
  if (sprite_) {
    Rect r = DrawnRect();
    // The lengths of the transform's two axis vectors give its scale without its rotation, so a
    // width of 100 under a scale of 2 is 200 at any angle.
    Vec2 worldSize{Vec2{world.a, world.b}.Length() * r.width,
                   Vec2{world.c, world.d}.Length() * r.height};
    texture = context.TextureFor(*sprite_, worldSize);
    if (!texture) return;  // a picture that cannot be shown is not a white box
  }
  for (auto& polygon : polygons) {
    for (Vertex& v : polygon) v.position = world.Apply(v.position);
    context.DrawPolygon(texture, polygon, tint);
  }
}

void Image::Describe(ComponentType<Image>& type) {
  type.Name("Image")
      .Inherits<Graphic>()
      .Field("sprite", &Image::sprite_)
      // "type" names the component in a scene entry, so the image type is "imageType".
      .Field("imageType", &Image::type_)
      .Field("fillMethod", &Image::fillMethod_)
      .Field("fillOrigin", &Image::fillOrigin_)
      .Field("fillAmount", &Image::fillAmount_)
      .Field("fillClockwise", &Image::fillClockwise_)
      .Field("preserveAspect", &Image::preserveAspect_)
      .Operation("SetFillAmount", &Image::SetFillAmount)
      .Operation("SetNativeSize", &Image::SetNativeSize);
}

}  // namespace engine
