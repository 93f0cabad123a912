#pragma once
// Ends the left page's text of a spread: hands over to the right page.
#include "engine/core/component.h"

#include "engine/content/type_description.h"

namespace Storybook {

class BookScript_IEndLeft : public engine::Component {
 public:
  static void Describe(engine::ComponentType<BookScript_IEndLeft>& type);

  // Starts the first switched-on BookScript_IRight in the scene (the right
  // page of the spread shown); nothing when there is none.
  void _FinishLeft();
};

}  // namespace Storybook
