#pragma once
// Marks the right page of a spread and starts its typewriter when the left
// page's text has ended.
#include "engine/content/type_description.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Registry;
}

namespace Storybook {

class Sc_WritingTP;

class BookScript_IRight : public engine::Component {
 public:
  static void Describe(engine::ComponentType<BookScript_IRight>& type);

  // Starts MyTP typing, as MyTP._StartWrite() does.
  void _StartRight();

 private:
  // The right page's typewriter.
  engine::Ref<Sc_WritingTP> MyTP;
};

}  // namespace Storybook
