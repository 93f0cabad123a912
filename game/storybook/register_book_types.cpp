/*
 * Makes the book's components, from the page curl to the parents' gate and the story recorder,
 * known to a content registry.
 */
#include "game/storybook/register_book_types.h"

#include "engine/content/registry.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "game/storybook/auto_flip.h"
#include "game/storybook/book.h"
#include "game/storybook/book_page_area.h"
#include "game/storybook/flip_mode.h"
#include "game/storybook/narration/read_aloud_switch.h"
#include "game/storybook/narration/story_recorder.h"
#include "game/storybook/parental_gate.h"
#include "game/storybook/sc_manage_page.h"

namespace Storybook {

void RegisterBookTypes(engine::Registry& registry) {
  // These strings are the names registered for the values; renaming an enumerator does not change
  // them.
  registry.Enum<FlipMode>(
      "FlipMode", {{"RightToLeft", FlipMode::RightToLeft}, {"LeftToRight", FlipMode::LeftToRight}});

  registry.Add<Sc_ManagePage, Book, AutoFlip, BookPageArea, ParentalGate, ReadAloudSwitch,
               StoryRecorder, HoldToRecord>();
}

// Does the same on the registry's shared instance.
void RegisterBookTypes() {
  RegisterBookTypes(engine::Registry::Instance());
}

}  // namespace Storybook
