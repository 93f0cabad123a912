#pragma once
// One cell of the pairs board: the figure it shows and its background,
// white normally and green while the cell is selected.
#include <cstdint>
#include <memory>

#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace Storybook {

class Dazodoruz_Figure : public engine::Component {
 public:
  // Its content name, fields and operations.
  static void Describe(engine::ComponentType<Dazodoruz_Figure>& type);

  engine::Ref<engine::Image> IM_Here;
  int32_t ID_here = 0;
  engine::Ref<engine::Image> IM_MyBackground;

  void OnCreate() override;
  void _SetImage(std::shared_ptr<engine::Sprite> image, int id);
  void _ActiveMyBackground(bool Active);
  [[nodiscard]] int _GetMyId() const { return ID_here; }
};

}  // namespace Storybook
