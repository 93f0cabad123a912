/*
 * Adds the shared frame's Sc_LevelEase component to the registry it is given.
 */
#include "game/games/frame/register_frame_types.h"

#include "engine/content/registry.h"
#include "game/games/frame/sc_level_ease.h"

namespace Storybook {

void RegisterFrameTypes(engine::Registry& registry) {
  registry.Add<Sc_LevelEase>();
}

}  // namespace Storybook
