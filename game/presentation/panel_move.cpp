/*
 * Shows a background image and plays a click. OnStart hides the background, Open shows it with the
 * sound, and Close plays the sound alone. The image is optional: without it, both operations still
 * click.
 */
#include "game/presentation/panel_move.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/registry.h"
#include "engine/render/image.h"

namespace Storybook {

void _PanelMove::OnStart() {
  // Hidden here whatever the scene has set, so the background first appears with Open.
  if (engine::Image* background = BackGround.Get()) background->SetEnabled(false);
}

void _PanelMove::Open() {
  if (engine::Image* background = BackGround.Get()) background->SetEnabled(true);
  PlayEffect(Click);
}

void _PanelMove::Close() {
  PlayEffect(Click);
}

void _PanelMove::Describe(engine::ComponentType<_PanelMove>& type) {
  // The strings are the names content uses for these fields and operations, so renaming a member
  // in C++ can leave them as they are.
  type.Name("_PanelMove")
      .Field("Tempo", &_PanelMove::Tempo)
      .Field("ValorDestino", &_PanelMove::ValorDestino)
      .Field("BackGround", &_PanelMove::BackGround)
      .Field("ContentToMove", &_PanelMove::ContentToMove)
      .Field("CurvaBG", &_PanelMove::CurvaBG)
      .Field("CurvaGeral", &_PanelMove::CurvaGeral)
      .Field("PosFim", &_PanelMove::PosFim)
      .Field("Click", &_PanelMove::Click)
      .Operation("Open", &_PanelMove::Open)
      .Operation("Close", &_PanelMove::Close);
}

}  // namespace Storybook
