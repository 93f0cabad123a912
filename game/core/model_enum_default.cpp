/*
 * Exposes a button's difficulty value as a field and _Set as an operation, leaving the shared
 * _Current out.
 */
#include "game/core/model_enum_default.h"

#include "engine/content/registry.h"

namespace Storybook {

void Model_EnumDefault::Describe(engine::ComponentType<Model_EnumDefault>& type) {
  type.Name("Model_EnumDefault")
      .Field("BTMyValue", &Model_EnumDefault::BTMyValue)
      .Operation("_Set", &Model_EnumDefault::_Set);
}

}  // namespace Storybook
