#pragma once
// Shows the scene's current language as the language dropdown's pick, a
// moment after the scene starts (once the dropdown has its options).
#include "engine/core/component.h"

#include "engine/content/type_description.h"

namespace Storybook {

class Sc_DDStartFirstValue : public engine::Component {
 public:
  static void Describe(engine::ComponentType<Sc_DDStartFirstValue>& type);

  // Picks the first option named after the current language and refreshes
  // the shown value. A scene without a language matches no option; the pick
  // then stays as it is, so the dropdown asks for no change of its own.
  void AtualizarDD();

  // Calls AtualizarDD after 0.1 seconds of scaled time.
  void OnStart() override;
};

}  // namespace Storybook
