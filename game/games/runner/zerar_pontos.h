#pragma once
// Starts a story's decision total again from 0 when the scene that carries it
// starts (a story's first book scene), so the answers of an earlier reading
// never choose this reading's ending.
#include "engine/content/type_description.h"
#include "engine/core/component.h"

namespace Storybook {

class _ZerarPontos : public engine::Component {
 public:
  // Its content name; it has no fields.
  static void Describe(engine::ComponentType<_ZerarPontos>& type);

  void OnStart() override;
};

}  // namespace Storybook
