/*
 * Opens the panel that ends a level, and ties listeners to the panels' _OnInitOpen signal.
 */
#include "game/games/frame/level_end.h"

#include "engine/audio/audio_clip.h"
#include "game/presentation/panel_size.h"
#include "game/presentation/presentation_helpers.h"

namespace Storybook {

void EndLevel(_PanelSize* panel, const std::shared_ptr<engine::AudioClip>& sound) {
  if (sound) PlayEffect(sound);
  if (panel) panel->Open();
}

void WhenLevelEnds(_PanelSize* win, _PanelSize* lose, const std::function<void(bool won)>& ended) {
  // Each lambda keeps its own copy of ended, so the caller's function object may go away.
  if (win) win->_OnInitOpen.Connect([ended] { ended(true); });
  if (lose) lose->_OnInitOpen.Connect([ended] { ended(false); });
}

}  // namespace Storybook
