/*
 * Binds a figure's picture and number to the names that content uses for them.
 */
#include "game/games/figure-pairs/so_figure.h"

#include "engine/content/registry.h"

namespace Storybook {

void SO_Figure::Describe(engine::RecordType<SO_Figure>& type) {
  type.Name("SO_Figure").Field("_Icon", &SO_Figure::_Icon).Field("_ID", &SO_Figure::_ID);
}

}  // namespace Storybook
