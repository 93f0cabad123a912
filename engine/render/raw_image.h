#pragma once
// A picture shown as it is over the node's rectangle, through a window of
// texture coordinates (scrolling or tiling backgrounds).
#include <memory>

#include "engine/content/type_description.h"
#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

class RawImage : public Graphic {
 public:
  static void Describe(ComponentType<RawImage>& type);

  [[nodiscard]] const std::shared_ptr<Sprite>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Sprite> texture);
  /// The shown part of the picture in texture coordinates (origin bottom-left).
  [[nodiscard]] const Rect& uvRect() const { return uvRect_; }
  void SetUvRect(Rect uvRect);

  void Draw(DrawContext& context) override;

 private:
  std::shared_ptr<Sprite> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
