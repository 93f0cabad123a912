#include "game/games/figure-pairs/dazodoruz_figure.h"

#include "engine/content/registry.h"
#include "engine/core/scene_object.h"

namespace Storybook {

// Taken at creation rather than at start: the board is filled by another
// component's start, which may come first.
void Dazodoruz_Figure::OnCreate() {
  if (!IM_Here.Get()) IM_Here = object().GetComponent<engine::Image>();
}

void Dazodoruz_Figure::_SetImage(std::shared_ptr<engine::Sprite> image, int id) {
  if (!IM_Here.Get()) IM_Here = object().GetComponent<engine::Image>();
  if (engine::Image* here = IM_Here.Get()) here->SetSprite(std::move(image));
  ID_here = id;
}

void Dazodoruz_Figure::_ActiveMyBackground(bool Active) {
  if (engine::Image* background = IM_MyBackground.Get())
    background->SetColor(Active ? engine::Color{0, 1, 0, 1} : engine::Color{1, 1, 1, 1});
}

void Dazodoruz_Figure::Describe(engine::ComponentType<Dazodoruz_Figure>& type) {
  type.Name("Dazodoruz_Figure")
      .Field("ID_here", &Dazodoruz_Figure::ID_here)
      .Field("IM_MyBackground", &Dazodoruz_Figure::IM_MyBackground)
      .Operation("_ActiveMyBackground", &Dazodoruz_Figure::_ActiveMyBackground);
}

}  // namespace Storybook
