#pragma once
// A sprite drawn in the scene (world units through the camera), ordered with
// the other sprites and camera canvases by sortingOrder.
#include <array>
#include <memory>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {

class DrawContext;

class SpriteRenderer : public Component {
 public:
  static void Describe(ComponentType<SpriteRenderer>& type);

  [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  [[nodiscard]] Color color() const { return color_; }
  void SetColor(Color color);
  [[nodiscard]] int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  /// The look; null draws the normal look.
  [[nodiscard]] const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material);
  [[nodiscard]] bool flipX() const { return flipX_; }
  void SetFlipX(bool flip);
  [[nodiscard]] bool flipY() const { return flipY_; }
  void SetFlipY(bool flip);

  /// The sprite's quad in the world (bottom-left, top-left, top-right, bottom-right).
  [[nodiscard]] std::array<Vec2, 4> WorldCorners() const;
  /// Draws in world space (the context maps the camera).
  void Draw(DrawContext& context);

  void OnSwitchOn() override;
  void OnSwitchOff() override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_{1, 1, 1, 1};
  int sortingOrder_ = 0;
  std::shared_ptr<Material> material_;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
