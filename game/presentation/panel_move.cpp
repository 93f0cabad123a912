#include "game/presentation/panel_move.h"

#include "engine/render/image.h"

namespace Storybook {

void _PanelMove::OnStart() {
  if (engine::Image* background = BackGround.Get()) background->SetEnabled(false);
}

void _PanelMove::Open() {
  if (engine::Image* background = BackGround.Get()) background->SetEnabled(true);
  PlayEffect(Click);
}

void _PanelMove::Close() {
  PlayEffect(Click);
}

}  // namespace Storybook
