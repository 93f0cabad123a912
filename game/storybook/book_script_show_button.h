#pragma once
// Shows a button of a page (its own object) when a text is done.
#include "engine/core/component.h"

namespace Storybook {

class BookScript_ShowButton : public engine::Component {
 public:
  // Switches its own scene object on.
  void _ShowButton();
};

}  // namespace Storybook
