#pragma once
// Ends the right page's text of a spread: the reader may turn the page.
#include "engine/core/component.h"

#include "engine/content/type_description.h"

namespace Storybook {

class BookScript_IEndRight : public engine::Component {
 public:
  static void Describe(engine::ComponentType<BookScript_IEndRight>& type);

  // The scene's book becomes interactable again (nothing without a book).
  void _EndRight();
};

}  // namespace Storybook
