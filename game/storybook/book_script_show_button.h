#pragma once
// Shows a button of a page (its own object) when a text is done.
#include "engine/core/component.h"

#include "engine/content/type_description.h"

namespace Storybook {

class BookScript_ShowButton : public engine::Component {
 public:
  static void Describe(engine::ComponentType<BookScript_ShowButton>& type);

  // Switches its own scene object on.
  void _ShowButton();
};

}  // namespace Storybook
