#pragma once
// A picture on a canvas: a sprite stretched over the node's rectangle
// (optionally keeping its aspect), or filled partly along an axis or around
// its centre (progress bars, timers). Without a sprite it fills with its colour.
#include <memory>
#include <vector>

#include "engine/content/type_description.h"
#include "engine/render/graphic.h"
#include "engine/render/polygon.h"
#include "engine/render/sprite.h"

namespace engine {

class Image : public Graphic {
 public:
  static void Describe(ComponentType<Image>& type);

  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  /// Fill origins, by method: Horizontal 0 left, 1 right; Vertical 0 bottom,
  /// 1 top; Radial90 the corner 0 bottom-left, 1 top-left, 2 top-right,
  /// 3 bottom-right; Radial180 the edge 0 bottom, 1 left, 2 top, 3 right;
  /// Radial360 the start direction 0 bottom, 1 right, 2 top, 3 left.
  enum Origin { kLeftOrBottom = 0, kRightOrTop = 1 };

  [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  [[nodiscard]] Type type() const { return type_; }
  void SetType(Type type);
  [[nodiscard]] FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  [[nodiscard]] int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  /// Shown fraction 0..1 of a filled image.
  [[nodiscard]] float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  [[nodiscard]] bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  [[nodiscard]] bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve);
  /// Sizes the node to the sprite's pixel size.
  void SetNativeSize();

  void Draw(DrawContext& context) override;
  /// The polygons drawn (local space of the node, uv origin bottom-left):
  /// one quad for a simple image, the filled part otherwise.
  [[nodiscard]] std::vector<std::vector<Vertex>> LocalPolygons() const;
  /// The size the picture takes in a rect of this size: the whole rect, or
  /// the sprite's shape fitted inside it when the aspect is kept.
  [[nodiscard]] Vec2 DrawnSize(Vec2 rectSize) const;

 private:
  [[nodiscard]] Rect DrawnRect() const;
  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
